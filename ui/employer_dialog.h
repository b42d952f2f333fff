// The employer details dialog (File > Employer Details...): the employer's name, address and
// phone and the employee's last four social security digits that every pay stub prints.
#pragma once

#include "ui/toolkit.h"

extern WindowRef gEmployerDetailsWindow;              // while the dialog is open
extern EventHandlerUPP gEmployerDetailsWinEvtHandler; // while the dialog is open

void DoEmployerDetailsDialog();
OSStatus EmployerDetailsDialogEventHandler(EventHandlerCallRef call, EventRef event, void* userData);
