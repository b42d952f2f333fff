// The gross from net dialog, opened from the payment dialog: the user types the take-home pay
// agreed on, and gets the smallest gross pay in cents whose net pay reaches it.
#pragma once

#include "payroll/money.h"
#include "ui/toolkit.h"


// True with *gross set when the user typed a take-home pay that a gross reaches, by the
// employee's rates, `remainingBase` and the `wagesBefore` the payment; false when the user
// cancelled.
bool DoGrossFromNetDialog(double remainingBase, Cents wagesBefore, Cents* gross);
OSStatus GrossFromNetDialogEventHandler(EventHandlerCallRef call, EventRef event, void* userData);
