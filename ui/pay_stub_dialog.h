// Pay stubs from the windows: the stub of one stored payment, saved as a PDF or printed, from
// the payment dialog and the register; and every payment's stub in one PDF from the File menu.
#pragma once

#include <optional>

#include "payroll/printable_document.h"
#include "ui/toolkit.h"

// The stubs of payment `number` (from 1 in date order), or of every payment for 0, as they are
// printed: with this user's employer details (not those of whoever made the file), the
// employee's social security digits that the file holds (else those this user gave), and the
// employee setup's choices, two stubs to a page as `twoPerPage` says (none: as the setting
// says). False when there is no such payment.
bool BuildPayStubDocument(int number, PrintableDocument* document, std::optional<bool> twoPerPage = std::nullopt);
// The number from 1 in date order of the live payment in `slot`, or 0 when it is not live.
int PayStubNumberOfSlot(int slot);

// Offers the stub of the live payment in `slot`: Save as PDF, Print or Cancel.
void DoPayStubDialog(int slot);
OSStatus PayStubDialogEventHandler(EventHandlerCallRef call, EventRef event, void* userData);

// File > Export All Pay Stubs...: every payment's stub in date order, offered as one PDF or
// printed, one to a page or two (the setting, which the dialog's box shows and changes).
void ExportAllPayStubs();
