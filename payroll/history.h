// A document's Undo and Redo: the edited parts of the document (the employee, the payment
// slots and the extension) as they stood before each edit, with the name of the edit. The
// document's edit operations record into it; Undo and Redo put a recorded state back and send
// the document's notification. The saved state is a point in the history: coming back to it
// clears the unsaved mark.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "payroll/employee_details.h"
#include "payroll/payroll.h"
#include "payroll/words.h"

struct PayrollDocument;

// What an edit changes and Undo puts back. Not the working entry, the file or the flags.
struct DocumentContent {
    EmployeeType employee{};
    std::vector<PayrollEntryType> stored;
    EmployeeExtension extension;
};

struct HistoryStep {
    const char* name = "";   // the English words, marked for translation: "Delete Payment of %1"
    std::string argument;    // what stands for %1: "March 15"
    DocumentContent content; // the document on the other side of the step
    uint64_t version = 0;  // the version of `content`
};

// How many edits Undo can go back. Each step is one copy of the edited parts (some 30 KB with
// 50 payments), and the steps together keep within kUndoBytes: a document of a thousand
// payments keeps fewer of them.
constexpr size_t kUndoLimit = 100;
constexpr size_t kUndoBytes = 32u << 20;

// Each state of the document's content has a version number; the one saved (or opened) is
// `savedVersion`, so that Undo and Redo know when they are back at the file's contents.
constexpr uint64_t kNoSavedVersion = UINT64_MAX;

struct DocumentHistory {
    std::deque<HistoryStep> undo; // the oldest first; each holds the content before its edit
    std::vector<HistoryStep> redo; // the next Redo last; each holds the content after its edit
    uint64_t version = 0;          // the version of the document's content now
    uint64_t nextVersion = 1;      // the next edit's version
    uint64_t savedVersion = 0;     // the version the file holds; kNoSavedVersion when none does
    // While an edit of several steps is under way (BeginEditGroup): its name, and whether it
    // has recorded its one step yet.
    int groupDepth = 0;
    const char* groupName = "";
    bool groupRecorded = false;
    size_t bytes = 0; // what the payments of all the steps take
};

// The edited parts of `document` as they stand.
DocumentContent ContentOf(const PayrollDocument& document);

// Called by the edit operations when an edit is about to change `document`: the content before
// it becomes an Undo step named `name` (marked with KESTOVA_TRANSLATE_NOOP("Undo", ...), its %1
// `argument`), and Redo is forgotten. Inside a group the group's first edit records its one
// step and the others record nothing.
void RecordEdit(PayrollDocument& document, const char* name, const std::string& argument, DocumentContent before);

// Several edits that the user made as one (a recalculation of later payments) are one step,
// named `name` (marked as above, without an argument): every edit between Begin and End is
// undone together. Groups nest; the outermost name counts.
void BeginEditGroup(PayrollDocument& document, const char* name);
void EndEditGroup(PayrollDocument& document);
class EditGroup {
public:
    EditGroup(PayrollDocument& document, const char* name) : document_(document) { BeginEditGroup(document, name); }
    ~EditGroup() { EndEditGroup(document_); }
    EditGroup(const EditGroup&) = delete;
    EditGroup& operator=(const EditGroup&) = delete;

private:
    PayrollDocument& document_;
};

// The history starts over: nothing to undo or redo, and the content as it stands is the
// file's (`saved`) or no file's.
void ResetHistory(PayrollDocument& document, bool saved);
// The document's content is now its file's.
void NoteHistorySaved(PayrollDocument& document);

bool CanUndo(const PayrollDocument& document);
bool CanRedo(const PayrollDocument& document);
// The name of the step Undo (Redo) would take back (do again), in `words`; empty when there is
// none.
std::string UndoName(const PayrollDocument& document, const Wording& words = {});
std::string RedoName(const PayrollDocument& document, const Wording& words = {});
// The menu items' texts: "Undo Delete Payment of March 15", or "Undo" when there is nothing.
std::string UndoCommandText(const PayrollDocument& document, const Wording& words = {});
std::string RedoCommandText(const PayrollDocument& document, const Wording& words = {});

// Takes the last edit back (does the last undone one again): the content becomes the recorded
// one, the unsaved mark follows whether that is the saved version, and the document's
// notification is sent. False, and nothing changed, when there is nothing to take back.
bool UndoEdit(PayrollDocument& document);
bool RedoEdit(PayrollDocument& document);

// The names of the document's edits, each with the payment's date as its %1.
extern const char* const kNewPaymentStep;
extern const char* const kChangePaymentStep;
extern const char* const kDeletePaymentStep;
extern const char* const kEditEmployeeStep;
extern const char* const kRecoveryStep;
