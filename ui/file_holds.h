// One writer per employee file, as the user meets it: a file another window holds is shown
// there (over the session bus) or opened read-only here, and a save never silently replaces
// a file that another program changed since this document read or wrote it.
#pragma once

#include "files/file_hold.h"
#include "payroll/document.h"
#include "platform/files.h"

enum class OpenHold {
    open,           // open it here; the document will hold it
    openReadOnly,   // another window holds it and could not show it: said so, open read-only
    shownElsewhere, // the window that holds it has come to the front: nothing to open here
};

// Before `target` is opened into `document`: takes the hold on it, or finds who has it.
// `taken` receives a hold that KeepOpenedHold or DropUnusedHold then settles.
OpenHold HoldForOpening(const PayrollDocument& document, const FSSpec& target, FileHold* taken);
// The file opened: the document now holds `taken` (when it was taken) in place of its old
// file, and is read-only when another window holds it.
void KeepOpenedHold(PayrollDocument& document, FileHold* taken, bool readOnly);
// The file did not open: the hold taken for it goes, the document's stays.
void DropUnusedHold(FileHold* taken);

// A recovered document over its file: it holds the file, or is read-only when another window
// holds it (its work then goes to a new file).
void HoldRecoveredFile(PayrollDocument& document, const FSSpec& location);

enum class SaveGate {
    save,   // go on and write
    saveAs, // the user chose to save to a new file instead
    stop,   // nothing is to be written (said, or cancelled by the user)
};

// Before `document` is written at `location`: over its own file, asks when another program
// changed that file since; over another file, refuses one that another window holds.
// `taken` receives a hold that AfterSaving settles.
SaveGate BeforeSaving(const PayrollDocument& document, const FSSpec& location, bool overOwnFile, FileHold* taken);
// After the write: saved, the document holds the file it was written to.
void AfterSaving(bool saved, FileHold* taken);

// Lets go of the document's file: it has none any more, or the program is ending.
void LetGoOfDocumentFile();
