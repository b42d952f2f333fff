// Undo and Redo of the document's edits: each edit taken back and done again to the byte, the
// names the menu shows, the saved state as a point in the history, the bound, and what starts
// the history over.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "payroll/document.h"
#include "payroll/history.h"
#include "payroll/pascal_strings.h"

namespace {

// Builds a payment without the payroll calculation: net pay is simply 80 % of the gross, so 1000
// gives 800, and the withheld amounts stay zero. That is enough here, since these tests compare
// bytes and names, not taxes. A note too long for its field is cut, still terminated.
PayrollEntryType Entry(int month, int day, double gross, const char* note = "")
{
    PayrollEntryType e{};
    e.month = static_cast<int16_t>(month);
    e.day = static_cast<int16_t>(day);
    e.grossPay = gross;
    e.netPay = gross * 0.8;
    e.reserved[3] = 7; // carried along on every copy, so a restore that drops it shows
    std::snprintf(e.note, sizeof e.note, "%s", note);
    return e;
}

// Everything an edit changes and Undo must put back: the setup, every slot (stale ones too)
// and the extension's payment details.
std::vector<uint8_t> Content(const PayrollDocument& d)
{
    const size_t slots = d.stored.size() * sizeof(PayrollEntryType);
    std::vector<uint8_t> bytes(sizeof d.employee + slots);
    std::memcpy(bytes.data(), &d.employee, sizeof d.employee);
    std::memcpy(bytes.data() + sizeof d.employee, d.stored.data(), slots);
    // Each payment's details add one byte after the slots, so a details list of the wrong length
    // shows too. Only the low byte of the reimbursement goes in: 42 becomes 0x2A, and no
    // reimbursement becomes 0xFF.
    for (const PaymentDetails& details : d.extension.payments)
        bytes.push_back(details.reimbursement ? static_cast<uint8_t>(*details.reimbursement) : 0xFF);
    return bytes;
}

class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        c2pstrcpy(document.employee.name, "Rosa Diaz");
        c2pstrcpy(document.employee.year, "2026");
        document.employee.fedRate = 0.1;
        // Each slot gets its own gross, 9000 + i, so a stale slot that an edit shifts or clears
        // and Undo does not restore makes the contents differ.
        for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++)
            document.stored[i] = Entry(12, 31, 9000 + i, "stale"); // bytes behind the count
        document.employee.numPayrollEntries = 0;
        AppendPayrollEntry(document, Entry(1, 15, 1000, "January"));
        AppendPayrollEntry(document, Entry(3, 15, 1200, "March"));
        // Only the second payment has a reimbursement, so deleting either payment shows whether
        // the details move with their payment and come back with it.
        document.extension.payments.resize(2);
        document.extension.payments[1].reimbursement = 42;
        // The two appends above are edits themselves. Marking the document saved and then
        // resetting the history keeps the tests from finding the fixture's own steps when they
        // undo to the end.
        NoteDocumentSaved(document, DocumentLocation{"/home/rosa", "rosa.empy"});
        // As opened from that file: no history, nothing unsaved.
        ResetHistory(document, true);
        // Set last, so the edits made by the fixture are not recorded.
        gDocumentChanged = [this](PayrollDocument& changed) { notified.push_back(&changed); };
    }
    // The callback is global and captures this fixture, which is gone after the test; left in
    // place, an edit in a later test would call into a destroyed object.
    void TearDown() override { gDocumentChanged = nullptr; }

    PayrollDocument document;
    std::vector<PayrollDocument*> notified;
};

TEST_F(HistoryTest, EachEditIsTakenBackAndDoneAgainToTheByteUnderItsName)
{
    struct Case {
        const char* undoText;
        std::function<void(PayrollDocument&)> edit;
    };
    const Case cases[] = {
        {"Undo New Payment of April 1", [](PayrollDocument& d) { AppendPayrollEntry(d, Entry(4, 1, 800)); }},
        {"Undo Change Payment of March 16",
         [](PayrollDocument& d) { ReplacePayrollEntry(d, 1, Entry(3, 16, 1250, "moved")); }},
        {"Undo Delete Payment of March 15", [](PayrollDocument& d) { DeletePayrollEntry(d, 1); }},
        {"Undo Delete Payment of January 15", [](PayrollDocument& d) { DeletePayrollEntry(d, 0); }},
        {"Undo Edit Employee",
         [](PayrollDocument& d) {
             // The change is made on a copy, so the document still holds the old setup when
             // SetEmployeeSetup is called. The false makes it an ordinary edit; with true, as the
             // last test shows, the history starts over.
             EmployeeType setup = d.employee;
             c2pstrcpy(setup.year, "2027");
             setup.fedRate = 0.12;
             SetEmployeeSetup(d, setup, false);
         }},
    };
    // Every case runs edit, Undo, Redo, Undo. The last Undo brings back the two saved payments,
    // which the next case relies on for its indexes and for finding the document unchanged since
    // the save.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.undoText);
        const std::vector<uint8_t> before = Content(document);
        c.edit(document);
        const std::vector<uint8_t> after = Content(document);
        // Without a real change, the comparisons after Undo and Redo would pass without proving
        // anything.
        ASSERT_NE(after, before);
        EXPECT_TRUE(document.changedSinceSave);
        EXPECT_EQ(UndoCommandText(document), c.undoText);
        // From the second case on, the previous case has left a step to redo, so the bare name
        // also proves that a new edit drops it.
        EXPECT_EQ(RedoCommandText(document), "Redo");

        // The edit may have notified as well; after clearing, the list must hold exactly the one
        // call made by Undo.
        notified.clear();
        ASSERT_TRUE(UndoEdit(document));
        EXPECT_EQ(Content(document), before);
        EXPECT_FALSE(document.changedSinceSave) << "back at the saved state";
        EXPECT_EQ(notified, std::vector<PayrollDocument*>{&document}) << "the windows hear of it";
        // Skipping the four letters of "Undo" leaves " New Payment of April 1", so the expected
        // text is "Redo New Payment of April 1".
        EXPECT_EQ(RedoCommandText(document), std::string("Redo") + (c.undoText + 4));

        ASSERT_TRUE(RedoEdit(document));
        EXPECT_EQ(Content(document), after);
        EXPECT_TRUE(document.changedSinceSave);
        ASSERT_TRUE(UndoEdit(document));
    }
    EXPECT_FALSE(CanUndo(document)) << "each case was taken back to the opened file";
    EXPECT_EQ(UndoCommandText(document), "Undo");
    EXPECT_FALSE(UndoEdit(document));
    EXPECT_EQ(document.employee.numPayrollEntries, 2);
}

TEST_F(HistoryTest, TheSavedStateIsAPointInTheHistory)
{
    AppendPayrollEntry(document, Entry(4, 1, 800));
    NoteDocumentSaved(document, document.file); // saved with April 1
    AppendPayrollEntry(document, Entry(5, 1, 900));

    ASSERT_TRUE(UndoEdit(document));
    EXPECT_FALSE(document.changedSinceSave) << "back at what was saved";
    ASSERT_TRUE(UndoEdit(document));
    EXPECT_TRUE(document.changedSinceSave) << "the opened file is no longer the saved one";
    ASSERT_TRUE(RedoEdit(document));
    EXPECT_FALSE(document.changedSinceSave);

    // A new edit after Undo forgets Redo; the saved state it passed is then out of reach.
    ASSERT_TRUE(UndoEdit(document));
    // The document is at the two opened payments, and the saved state with April 1 can be reached
    // only through Redo. This delete discards that path, so undoing it returns to two payments
    // that still count as unsaved.
    DeletePayrollEntry(document, 0);
    EXPECT_FALSE(CanRedo(document));
    EXPECT_EQ(UndoName(document), "Delete Payment of January 15");
    ASSERT_TRUE(UndoEdit(document));
    EXPECT_TRUE(document.changedSinceSave) << "two payments are not what the file holds";
}

TEST_F(HistoryTest, AnEditThatChangesNothingIsNoStep)
{
    ReplacePayrollEntry(document, 0, document.stored[0]);
    SetEmployeeSetup(document, document.employee, false);
    DeletePayrollEntry(document, 5); // not live
    EXPECT_FALSE(CanUndo(document));
    EXPECT_FALSE(document.changedSinceSave);
}

TEST_F(HistoryTest, AGroupOfEditsIsOneStepUnderTheGroupsName)
{
    const std::vector<uint8_t> before = Content(document);
    {
        EditGroup group(document, "Recalculate the Year");
        ReplacePayrollEntry(document, 0, Entry(1, 15, 1001));
        {
            // The inner group neither names the step nor ends it: the append after its closing
            // brace still belongs to the outer group, and one Undo takes back all three edits.
            EditGroup inner(document, "inner");
            ReplacePayrollEntry(document, 1, Entry(3, 15, 1201));
        }
        AppendPayrollEntry(document, Entry(6, 1, 10));
    }
    EXPECT_EQ(UndoName(document), "Recalculate the Year");
    ASSERT_TRUE(UndoEdit(document));
    EXPECT_EQ(Content(document), before);
    EXPECT_FALSE(CanUndo(document));
    // After the group, each edit is its own step again.
    AppendPayrollEntry(document, Entry(7, 1, 10));
    AppendPayrollEntry(document, Entry(8, 1, 10));
    EXPECT_EQ(UndoName(document), "New Payment of August 1");
    ASSERT_TRUE(UndoEdit(document));
    EXPECT_EQ(UndoName(document), "New Payment of July 1");
}

TEST_F(HistoryTest, TheHistoryKeepsTheLastHundredEdits)
{
    // Each gross differs from the one before, so none of the 150 edits is dropped as changing
    // nothing.
    for (int i = 0; i < 150; i++)
        ReplacePayrollEntry(document, 0, Entry(1, 15, 2000 + i));
    int undone = 0;
    while (UndoEdit(document))
        undone++;
    EXPECT_EQ(undone, static_cast<int>(kUndoLimit));
    // The last edit left 2149; a hundred steps back is 2049, the result of the fiftieth edit. The
    // saved state lies before that, so the document stays marked as changed.
    EXPECT_EQ(document.stored[0].grossPay, 2000 + 150 - 1 - 100) << "the oldest edits went first";
    EXPECT_TRUE(document.changedSinceSave);
    EXPECT_LE(document.history.undo.size() + document.history.redo.size(), kUndoLimit);
}

TEST_F(HistoryTest, AThousandPaymentsKeepFewerStepsWithinTheMemoryBound)
{
    while (CanAppendPayment(document))
        AppendPayrollEntry(document, Entry(6, 1, 10));
    for (int i = 0; i < 100; i++)
        ReplacePayrollEntry(document, MaxPayments() - 1, Entry(12, 1, 3000 + i));
    EXPECT_LE(document.history.bytes, kUndoBytes);
    // More than a hundred edits were made, so a count under the limit shows that the memory bound,
    // not the number of steps, removed the older ones.
    EXPECT_LT(document.history.undo.size(), kUndoLimit);
    int undone = 0;
    while (UndoEdit(document))
        undone++;
    EXPECT_GT(undone, 10) << "still a useful way back";
    EXPECT_EQ(document.history.redo.size(), static_cast<size_t>(undone));
    // Once the steps have moved to Redo, the total may exceed kUndoBytes, but by no more than one
    // full set of slots.
    EXPECT_LE(document.history.bytes, kUndoBytes + document.stored.size() * sizeof(PayrollEntryType));
}

TEST_F(HistoryTest, AnOpenedFileOrANewEmployeeStartsOverARecoveryIsAStep)
{
    AppendPayrollEntry(document, Entry(4, 1, 800));
    const std::vector<uint8_t> opened = Content(document);
    const DocumentLocation file = document.file;

    // Opened: nothing to take back, nothing unsaved.
    const EmployeeExtension extension = document.extension;
    // The location and extension are passed as copies, so the pointers do not lead into the
    // document being filled. The fifth argument tells a recovery (true) from a plain opening
    // (false).
    LoadDocument(document, document.employee, StoredSlots(document), &file, false, &extension);
    EXPECT_FALSE(CanUndo(document));
    EXPECT_FALSE(document.changedSinceSave);

    // Recovered over that same file: Undo goes back to the file as opened, unmarked.
    EmployeeType recovered = document.employee;
    // Only the count differs from the opened file, one payment instead of three; the slots stay
    // the same, so Undo has to restore the count.
    recovered.numPayrollEntries = 1;
    LoadDocument(document, recovered, StoredSlots(document), &file, true, &extension);
    EXPECT_EQ(UndoName(document), "Recovery");
    ASSERT_TRUE(UndoEdit(document));
    EXPECT_EQ(Content(document), opened);
    EXPECT_FALSE(document.changedSinceSave);

    // Recovered for another file (or none): what was there before is no file's contents.
    const DocumentLocation other{"/home/rosa", "other.empy"};
    LoadDocument(document, recovered, StoredSlots(document), &other, true, &extension);
    ASSERT_TRUE(UndoEdit(document));
    EXPECT_EQ(Content(document), opened);
    // The bytes equal those of the opened file, yet the document counts as changed: the mark
    // depends on which file it now belongs to, not on the contents alone.
    EXPECT_TRUE(document.changedSinceSave);

    EmployeeType fresh = document.employee;
    c2pstrcpy(fresh.name, "Luis Mora");
    // The Undo above left a recovery to redo, so this also checks that a new employee clears both
    // directions. Unlike an opened file, the new employee starts out unsaved.
    SetEmployeeSetup(document, fresh, true);
    EXPECT_FALSE(CanUndo(document));
    EXPECT_FALSE(CanRedo(document));
    EXPECT_TRUE(document.changedSinceSave);
}

} // namespace
