// The employer details dialog (File > Employer Details...): the employer's name, address and
// phone and the employee's last four social security digits that every pay stub prints.
#pragma once

#include "ui/toolkit.h"


void DoEmployerDetailsDialog();
OSStatus EmployerDetailsDialogEventHandler(EventHandlerCallRef call, EventRef event, void* userData);
