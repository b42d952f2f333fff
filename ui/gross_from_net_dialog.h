// The gross from net dialog, opened from the payment dialog: the user types the take-home pay
// agreed on, and gets the smallest gross pay in cents whose net pay reaches it.
#pragma once

#include "payroll/money.h"
#include "ui/toolkit.h"

extern WindowRef gGrossFromNetWindow;              // while the dialog is open
extern EventHandlerUPP gGrossFromNetWinEvtHandler; // while the dialog is open
extern double gGrossFromNetBase; // the wage base left that the payment's Calculate uses; set by the routine
extern Cents gGrossFromNetGross; // the gross found, once OK found one
extern bool gGrossFromNetFound;  // OK found a gross; false after Cancel

// True with *gross set when the user typed a take-home pay that a gross reaches, by the
// employee's rates and `remainingBase`; false when the user cancelled.
bool DoGrossFromNetDialog(double remainingBase, Cents* gross);
OSStatus GrossFromNetDialogEventHandler(EventHandlerCallRef call, EventRef event, void* userData);
