// The payment register below the summary: every live payment in date order with what was
// withheld and the net pay, and the question before one is deleted from it.
#pragma once

#include <string>

#include "ui/toolkit.h"

// The register's window is gUi.registerWindow (ui/windows.h).

// Creates the register on first use, then fills it from the live payments. Called by every
// summary refresh.
void ShowPaymentRegister();
// Enter or a double-click on a row sends the row's slot number, which edits that payment as
// its Payroll menu item does; Delete sends "delp", which asks, then deletes.
OSStatus RegisterWindowEventHandler(EventHandlerCallRef call, EventRef event, void* userData);

// "Delete the payment of March 15?": true when the answer is Delete.
bool AskToDeletePayment(const std::string& label);
