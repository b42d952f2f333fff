// Undo and Redo of a document's edits: a bounded list of the edited parts as they stood.
#include "payroll/history.h"

#include <utility>

#include "payroll/dates.h"
#include "payroll/document.h"

// Copies the same three parts that PutContent writes back; a part added to one must be added to
// the other, or Undo would leave it as it stands.
DocumentContent ContentOf(const PayrollDocument& document)
{
    DocumentContent content;
    content.employee = document.employee;
    content.stored = document.stored;
    content.extension = document.extension;
    return content;
}

// Counts the stored payments alone, not the employee or the extension. A step has to be measured
// while it still holds its content, since history.bytes is a running sum over both lists.
static size_t BytesOf(const HistoryStep& step)
{
    return step.content.stored.size() * sizeof(PayrollEntryType);
}

// Keeps the history within its bounds, dropping the oldest Undo steps first; the newest stays.
static void Trim(DocumentHistory& history)
{
    // The size test keeps the last step even when it alone is over kUndoBytes.
    while (history.undo.size() > 1 &&
           (history.undo.size() > kUndoLimit || history.bytes > kUndoBytes)) {
        history.bytes -= BytesOf(history.undo.front());
        history.undo.pop_front();
    }
}

static void PutContent(PayrollDocument& document, DocumentContent&& content)
{
    document.employee = content.employee;
    document.stored = std::move(content.stored);
    document.extension = std::move(content.extension);
}

const char* const kNewPaymentStep = KESTOVA_TRANSLATE_NOOP("Undo", "New Payment of %1");
const char* const kChangePaymentStep = KESTOVA_TRANSLATE_NOOP("Undo", "Change Payment of %1");
const char* const kDeletePaymentStep = KESTOVA_TRANSLATE_NOOP("Undo", "Delete Payment of %1");
const char* const kEditEmployeeStep = KESTOVA_TRANSLATE_NOOP("Undo", "Edit Employee");
const char* const kRecoveryStep = KESTOVA_TRANSLATE_NOOP("Undo", "Recovery");

// `before` is the content ahead of the edit. Inside a group only the first call records, so its
// `before` covers the whole group and one Undo takes back all of it.
void RecordEdit(PayrollDocument& document, const char* name, const std::string& argument, DocumentContent before)
{
    DocumentHistory& history = document.history;
    if (history.groupDepth > 0) {
        if (history.groupRecorded)
            return;
        history.groupRecorded = true;
    }
    const bool grouped = history.groupDepth > 0;
    // The step carries the version its content had. At version 5 with nextVersion 6, the step
    // keeps 5 and the document becomes 6; after an Undo to 5 the next edit gets 7, not 6 again.
    history.undo.push_back(HistoryStep{grouped ? history.groupName : name, grouped ? std::string() : argument,
                                       std::move(before), history.version});
    history.bytes += BytesOf(history.undo.back());
    // The Redo steps leave the byte sum before the list is cleared, so that Trim then weighs the
    // Undo steps alone.
    for (const HistoryStep& dropped : history.redo)
        history.bytes -= BytesOf(dropped);
    history.redo.clear();
    Trim(history);
    history.version = history.nextVersion++;
}

void BeginEditGroup(PayrollDocument& document, const char* name)
{
    DocumentHistory& history = document.history;
    // Groups nest: the outermost one gives the name, and an inner one only raises the depth.
    if (history.groupDepth++ == 0) {
        history.groupName = name;
        history.groupRecorded = false;
    }
}

void EndEditGroup(PayrollDocument& document)
{
    DocumentHistory& history = document.history;
    // A surplus call leaves the depth at zero instead of making it negative.
    if (history.groupDepth > 0)
        history.groupDepth--;
}

void ResetHistory(PayrollDocument& document, bool saved)
{
    DocumentHistory& history = document.history;
    const uint64_t next = history.nextVersion;
    // The depth outlives the reset so that the EndEditGroup calls still to come match their
    // beginnings.
    const int depth = history.groupDepth;
    history = DocumentHistory{};
    // Versions are never reused, so that no state of the old history passes for the new one's.
    history.version = next;
    history.nextVersion = next + 1;
    history.savedVersion = saved ? next : kNoSavedVersion;
    history.groupDepth = depth;
}

void NoteHistorySaved(PayrollDocument& document)
{
    // Saved at version 7 and edited to 8, a document undone to 7 counts as unchanged again in
    // Step.
    document.history.savedVersion = document.history.version;
}

bool CanUndo(const PayrollDocument& document) { return !document.history.undo.empty(); }
bool CanRedo(const PayrollDocument& document) { return !document.history.redo.empty(); }

static std::string NameOf(const HistoryStep& step, const Wording& words)
{
    // The name is kept untranslated and looked up here, before the argument goes in, so the lookup
    // sees the fixed text with its %1.
    return WithArguments(words("Undo", step.name), {step.argument});
}

std::string UndoName(const PayrollDocument& document, const Wording& words)
{
    return CanUndo(document) ? NameOf(document.history.undo.back(), words) : std::string();
}

std::string RedoName(const PayrollDocument& document, const Wording& words)
{
    return CanRedo(document) ? NameOf(document.history.redo.back(), words) : std::string();
}

std::string UndoCommandText(const PayrollDocument& document, const Wording& words)
{
    if (!CanUndo(document))
        return words("Undo", KESTOVA_TRANSLATE_NOOP("Undo", "Undo"));
    // The step's finished name fills the command's own %1: "Edit Employee" gives "Undo Edit
    // Employee" where the words are untranslated.
    return WithArguments(words("Undo", KESTOVA_TRANSLATE_NOOP("Undo", "Undo %1")), {UndoName(document, words)});
}

std::string RedoCommandText(const PayrollDocument& document, const Wording& words)
{
    if (!CanRedo(document))
        return words("Undo", KESTOVA_TRANSLATE_NOOP("Undo", "Redo"));
    return WithArguments(words("Undo", KESTOVA_TRANSLATE_NOOP("Undo", "Redo %1")), {RedoName(document, words)});
}

// Moves the last step of `from` to `to`: the document takes the step's content and version,
// and `to` gets the content it had, under the same name.
template <typename From, typename To>
static void Step(PayrollDocument& document, From& from, To& to)
{
    // Moved out before pop_back destroys the element.
    HistoryStep step = std::move(from.back());
    from.pop_back();
    DocumentHistory& history = document.history;
    history.bytes -= BytesOf(step);
    // The present content and version must be taken before PutContent and the version change below
    // overwrite them; otherwise the opposite list would get the state being restored.
    to.push_back(HistoryStep{step.name, step.argument, ContentOf(document), history.version});
    history.bytes += BytesOf(to.back());
    PutContent(document, std::move(step.content));
    history.version = step.version;
    document.changedSinceSave = history.version != history.savedVersion;
    // Told last, when content, version and changedSinceSave agree. The test is needed because
    // calling an empty std::function throws.
    if (gDocumentChanged)
        gDocumentChanged(document);
}

bool UndoEdit(PayrollDocument& document)
{
    // With nothing to undo, the document stays untouched and gDocumentChanged is not called.
    if (!CanUndo(document))
        return false;
    Step(document, document.history.undo, document.history.redo);
    return true;
}

bool RedoEdit(PayrollDocument& document)
{
    if (!CanRedo(document))
        return false;
    Step(document, document.history.redo, document.history.undo);
    return true;
}
