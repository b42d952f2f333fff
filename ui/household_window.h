// The household window: the employer and the year's employee files of a household file, each
// employee with the year's cash wages, withholding and status; Add Employee File..., Remove
// From Household, Open, the household's Year-End Summary, Save. Modal over the frame.
#pragma once

#include <optional>

#include "platform/files.h"
#include "ui/toolkit.h"

// File > New Household...: asks where to save the new household, seeds its employer from the
// employer details and its year from the open employee (or this year), saves it and shows it.
// The employee file the user chose to Open in it, if any, for the caller to open once the
// unsaved changes of the current one are dealt with.
std::optional<FSSpec> DoNewHousehold();
// File > Open Household...: asks for a household file, and shows it as above.
std::optional<FSSpec> DoOpenHousehold();
// Shows the household file at `location`; an alert when it cannot be read.
std::optional<FSSpec> DoHouseholdWindow(const FSSpec& location);

OSStatus HouseholdWindowEventHandler(EventHandlerCallRef call, EventRef event, void* userData);
OSStatus HouseholdYearEndEventHandler(EventHandlerCallRef call, EventRef event, void* userData);
