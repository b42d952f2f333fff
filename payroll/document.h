// The employee document as a value: the employee's setup, the stored payments, the payroll
// dialog's working entry, the flags that say whether it is saved and has a file, and the file
// it came from. Several can exist at once; the program's current one is `gDocument`.
//
// Every edit goes through the operations below: each marks the document changed (when it
// changed anything) and then sends the one "document changed" notification, to which the
// window layer subscribes (the summary, the register, the Payroll menu, the title and the
// recovery copy follow it). An edit therefore never has to remember to refresh anything.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "payroll/employee_details.h"
#include "payroll/history.h"
#include "payroll/payroll.h"

// Where a document's file is: a folder and a name within it. The file and window layers
// translate it to and from their own locations.
struct DocumentLocation {
    std::string folder; // absolute path of the folder
    std::string name;   // the file's name within it; empty while no file was named
};

// What a document's file held when it was opened or last saved, so that a save can tell
// whether another program changed it since, and a recovery copy which file it started from.
// How `digest` was made: the program's own 128-bit digest (the first 16 bytes, the rest zero),
// or, in a recovery copy of an earlier version, SHA-256. Digests compare only within a kind.
enum class FileDigestKind : uint8_t { content, sha256 };
struct DocumentFileIdentity {
    bool known = false;               // false for an untitled document and before any read
    uint64_t size = 0;                // bytes
    int64_t modifiedNanoseconds = 0;  // its modification time, since 1970-01-01 UTC
    std::array<uint8_t, 32> digest{}; // of its bytes, made as `digestKind` says
    FileDigestKind digestKind = FileDigestKind::content;
    // Its status when the bytes were read or written, so that a file whose status has not
    // changed need not be read again: its status change time (which no program can set), and
    // which file it was. `settled` when that status was taken long enough after the file's
    // last change that any later change must show in it; a file changed just before (within
    // the granularity of the file system's clock) may change again without its times moving,
    // and is read again.
    int64_t statusChangedNanoseconds = 0;
    uint64_t device = 0;
    uint64_t inode = 0;
    bool settled = false;
};

struct PayrollDocument {
    EmployeeType employee{};       // setup of the one employee; its count says how many payments are live
    PayrollEntryType working{};    // the payroll dialog's working entry; never cleared
    bool changedSinceSave = false; // set by every stored edit, cleared by a save, an open or a new employee
    bool haveFileName = false;     // the document has a file that a plain Save may reuse
    DocumentLocation file;         // the remembered location: the desktop folder at start, then
                                   // the file last saved or opened

    // The stored payments, one list in the order entered: 0..count-1 are live. The first 50
    // are the file's fixed slots, which keep whatever bytes they last held past the count (the
    // file stores them as they are); after them come the payments past the slots, all live, so
    // the list holds max(50, count) entries. Reach them through the functions below, so that
    // how many a document can hold stays their business alone.
    std::vector<PayrollEntryType> stored = std::vector<PayrollEntryType>(MAX_PAYROLL_ENTRIES);

    // What the file keeps after its 29,564 bytes: the employee's identity and pay, each
    // payment's details (by its place in the list) and a later version's fields. Empty for a
    // file without one; the edits below keep it in step. Its `laterPayments` stay empty here:
    // the payments past the slots are in `stored`, and the save puts them back.
    EmployeeExtension extension;
    // When the file opened had bytes after its 29,564 that were not a valid extension: the
    // warning that named them. The next save over that file asks before it writes over them.
    std::string ignoredTail;

    DocumentFileIdentity fileIdentity; // its file as it was opened or last saved
    bool readOnly = false;  // its file is held by another window: Save asks where, as Save As does
    bool recovered = false; // its unsaved changes came from a recovery copy, which stays until saved
    // Undo and Redo: the edits below record into it (payroll/history.h).
    DocumentHistory history;
};

// The program's current document: the one the windows show and the commands act on. Set by
// start-up (and by tests); the document itself belongs to whoever made it.
extern PayrollDocument* gDocument;

// The one "document changed" notification: called after every edit below with the document
// that changed (which need not be the current one). Installed by the window layer; empty, it
// does nothing.
extern std::function<void(PayrollDocument&)> gDocumentChanged;

// --- Reading the payments ---

// The live payments' count, held within 0..MaxPayments().
int PaymentCount(const PayrollDocument& document);
// How many payments the document can hold: the 50 slots and the payments after them.
constexpr int MaxPayments() { return kMaxPayments; }
// True while another payment fits.
bool CanAppendPayment(const PayrollDocument& document);
// Every stored payment, live and stale, in slot order: max(50, PaymentCount()) of them, what
// the file layout and the pure totals are handed. A slot outside the store is not read
// through this.
const PayrollEntryType* StoredSlots(const PayrollDocument& document);
// One stored payment: a slot 0..49, live or not, or a live payment after them.
const PayrollEntryType& StoredSlot(const PayrollDocument& document, int slot);
// The live payments' details, in list order: details kept past the count belong to no payment
// of the year and are left out. Shorter than the count when the later payments have none.
std::span<const PaymentDetails> LivePaymentDetails(const PayrollDocument& document);

// The social security wage base still open after every live payment, never below 0: the one
// a new payment's Calculate uses. A pure function of the document.
double RemainingWageBase(const PayrollDocument& document);

// --- Editing (each marks the document changed and notifies, as said at each) ---

// Appends a copy of `entry` (reserved bytes and note included) at the count, with `details`
// as its details when given (none otherwise). False, and nothing stored, marked or notified,
// when the store is full.
bool AppendPayrollEntry(PayrollDocument& document, const PayrollEntryType& entry,
                        const PaymentDetails* details = nullptr);
// Writes a copy of `entry` into `slot`, live or not (a slot that is not live stays out of
// the count; past the 50 slots only live payments are stored), and `details` as its details
// when given (without, they stay as they are). Marks the document changed only when the slot's
// bytes or its details change; notifies either way. A slot outside the store changes and
// notifies nothing.
void ReplacePayrollEntry(PayrollDocument& document, int slot, const PayrollEntryType& entry,
                         const PaymentDetails* details = nullptr);
// Writes each (slot, entry) as ReplacePayrollEntry does, and each (slot, details), as one edit
// ("Recalculate Payments", one Undo step): marks the document changed when any slot's bytes or
// details change, and notifies once.
void ReplacePayrollEntries(PayrollDocument& document, const std::vector<std::pair<int, PayrollEntryType>>& entries,
                           const std::vector<std::pair<int, PaymentDetails>>& details = {});
// The details of payment `index` (its place in the list); none for a payment without.
const PaymentDetails& PaymentDetailsOf(const PayrollDocument& document, int index);
// Removes live entry `slot`, moving the later live entries down; the former last live slot
// keeps its old bytes when it is one of the 50. The payments past the slots move down with
// them (the first of them into the last slot), and so do the payments' details. Marks and notifies; a slot that is
// not live removes nothing.
void DeletePayrollEntry(PayrollDocument& document, int slot);
// The employee's name, year, rates and wage base become `setup`'s (its count and filler are
// not taken). With `startNew` the document first starts a new employee (InitNewEmployee).
// Marks the document changed when a new employee started or the setup changed; notifies.
// With `details`, the employee's identity, pay and withholding choices become those too (a
// later version's fields among them kept as they were).
void SetEmployeeSetup(PayrollDocument& document, const EmployeeType& setup, bool startNew,
                      const EmployeeDetails* details = nullptr);
// An opened or recovered file replaces the employee and all the slots. With `file` the
// document has that file; without, it has none (the remembered location stays). `unsaved` says
// whether the document then differs from its file: an opened file starts the history over, a
// recovered copy is one step Undo can take back. Notifies.
// The file's extension becomes the document's when given; without, the document has none.
// Its later payments join the list after the 50 slots (`slots` holds the 50).
void LoadDocument(PayrollDocument& document, const EmployeeType& employee, const PayrollEntryType* slots,
                  const DocumentLocation* file, bool unsaved, const EmployeeExtension* extension = nullptr);
// The same, taking over the extension's contents rather than copying them (never the
// document's own extension).
void LoadDocument(PayrollDocument& document, const EmployeeType& employee, const PayrollEntryType* slots,
                  const DocumentLocation* file, bool unsaved, EmployeeExtension&& extension);
// The same with the payments already in one list, as the document keeps them: the 50 slots,
// then (with 50 live slots) the payments after them, all taken over as they are; the
// extension's own `laterPayments` are not looked at. A list of other lengths is cut to the 50.
void LoadDocument(PayrollDocument& document, const EmployeeType& employee, std::vector<PayrollEntryType>&& payments,
                  const DocumentLocation* file, bool unsaved, EmployeeExtension&& extension);
// The document was written to `file`: it has that file now and no unsaved changes. Not an
// edit: nothing is notified.
void NoteDocumentSaved(PayrollDocument& document, const DocumentLocation& file);

// --- Plain store operations, used by the edits above ---

// Starts a new employee in place: no entries, no unsaved changes, no file, nothing of the
// extension (the identity was the last employee's). The name, year, rates, the slots and the
// remembered file location stay as they are. Notifies nothing:
// its one use is inside SetEmployeeSetup.
void InitNewEmployee(PayrollDocument& document);
// Copies slot `slot` whole into `entry`; a slot outside the store copies nothing.
void LoadPayrollEntry(const PayrollDocument& document, int slot, PayrollEntryType& entry);
