// The entry store: deleting moves live entries down and leaves the former last slot as it was,
// appending writes only the slot at the count, and every copy carries the whole entry.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "payroll/document.h"
#include "payroll/pascal_strings.h"

namespace {

// An entry whose every byte, padding included, says which entry it is; the note has bytes
// after its zero and the reserved bytes are set, so a copy that drops either shows.
PayrollEntryType PatternEntry(int tag)
{
    PayrollEntryType e;
    std::memset(&e, 0x40 + tag % 64, sizeof e);
    e.day = static_cast<int16_t>(tag + 1);
    e.month = static_cast<int16_t>(tag % 12 + 1);
    e.grossPay = 1000.0 + tag;
    e.federalTax = 150.0 + tag;
    e.ssEmployer = 62.0 + tag;
    e.ssEmployee = 62.5 + tag;
    e.medicareEmployer = 14.5 + tag;
    e.medicareEmployee = 14.75 + tag;
    e.netPay = 700.0 + tag;
    for (int i = 0; i < 8; i++)
        e.reserved[i] = static_cast<uint8_t>(tag * 8 + i);
    const std::string note = "payment " + std::to_string(tag);
    std::memcpy(e.note, note.c_str(), note.size() + 1);
    e.note[511] = static_cast<char>(0x20 + tag % 64); // past the zero: kept as it is
    return e;
}

// Field by field, every byte of each field; padding between fields is not part of an entry.
::testing::AssertionResult SameEntryBytes(const PayrollEntryType& a, const PayrollEntryType& b)
{
#define KESTOVA_SAME_FIELD(field)                                                   \
    if (std::memcmp(&a.field, &b.field, sizeof a.field) != 0)                       \
        return ::testing::AssertionFailure() << "field " #field " differs";
    KESTOVA_SAME_FIELD(day)
    KESTOVA_SAME_FIELD(month)
    KESTOVA_SAME_FIELD(grossPay)
    KESTOVA_SAME_FIELD(federalTax)
    KESTOVA_SAME_FIELD(ssEmployer)
    KESTOVA_SAME_FIELD(ssEmployee)
    KESTOVA_SAME_FIELD(medicareEmployer)
    KESTOVA_SAME_FIELD(medicareEmployee)
    KESTOVA_SAME_FIELD(netPay)
    KESTOVA_SAME_FIELD(reserved)
    KESTOVA_SAME_FIELD(note)
#undef KESTOVA_SAME_FIELD
    return ::testing::AssertionSuccess();
}

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        document = PayrollDocument();
        for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++)
            document.stored[i] = PatternEntry(i);
        std::memcpy(before, document.stored.data(), sizeof before);
    }

    PayrollDocument document;
    PayrollEntryType before[MAX_PAYROLL_ENTRIES];
};

TEST_F(DocumentTest, DeleteMovesLaterLiveEntriesDownAndKeepsTheFormerLastSlot)
{
    struct Case {
        int count;
        int deleted;
    } cases[] = {
        {50, 0},  // slot 49 keeps entry 49, now also in slot 48
        {1, 0},   // the only entry: count 0, slot 0 keeps its bytes
        {5, 2},   // a middle entry; stale slots 5..49 stay
        {5, 4},   // the last live entry: nothing moves
        {50, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count) + ", delete " + std::to_string(c.deleted));
        SetUp();
        document.employee.numPayrollEntries = static_cast<int16_t>(c.count);

        DeletePayrollEntry(document, c.deleted);

        EXPECT_EQ(document.employee.numPayrollEntries, c.count - 1);
        for (int slot = 0; slot < MAX_PAYROLL_ENTRIES; slot++) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            int from = slot;                              // untouched
            if (slot >= c.deleted && slot < c.count - 1)
                from = slot + 1;                          // moved down
            EXPECT_TRUE(SameEntryBytes(document.stored[slot], before[from]));
        }
    }
}

TEST_F(DocumentTest, DeletingASlotThatIsNotLiveChangesNothing)
{
    for (int slot : {-1, 5, 6, 49, 50, 32767}) {
        SCOPED_TRACE("delete " + std::to_string(slot));
        SetUp();
        document.employee.numPayrollEntries = 5;
        DeletePayrollEntry(document, slot);
        EXPECT_EQ(document.employee.numPayrollEntries, 5);
        EXPECT_EQ(std::memcmp(document.stored.data(), before, sizeof before), 0);
    }
}

TEST_F(DocumentTest, AppendIntoStaleSlotsOverwritesOnlyTheSlotAtTheCount)
{
    for (int count : {0, 3, 49}) {
        SCOPED_TRACE("count " + std::to_string(count));
        SetUp();
        document.employee.numPayrollEntries = static_cast<int16_t>(count);
        const PayrollEntryType added = PatternEntry(60);

        AppendPayrollEntry(document, added);

        EXPECT_EQ(document.employee.numPayrollEntries, count + 1);
        for (int slot = 0; slot < MAX_PAYROLL_ENTRIES; slot++) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            EXPECT_TRUE(SameEntryBytes(document.stored[slot], slot == count ? added : before[slot]));
        }
    }
}

// The 51st payment goes after the 50 slots; only the document's most is refused.
TEST_F(DocumentTest, AppendPastTheSlotsUpToTheMostAndNoFurther)
{
    document.employee.numPayrollEntries = MAX_PAYROLL_ENTRIES;
    ASSERT_TRUE(AppendPayrollEntry(document, PatternEntry(60)));
    EXPECT_EQ(PaymentCount(document), MAX_PAYROLL_ENTRIES + 1);
    EXPECT_EQ(std::memcmp(document.stored.data(), before, sizeof before), 0) << "the 50 slots are untouched";
    EXPECT_TRUE(SameEntryBytes(StoredSlot(document, MAX_PAYROLL_ENTRIES), PatternEntry(60)));

    while (CanAppendPayment(document))
        ASSERT_TRUE(AppendPayrollEntry(document, PatternEntry(PaymentCount(document))));
    EXPECT_EQ(PaymentCount(document), MaxPayments());
    const std::vector<PayrollEntryType> full = document.stored;
    document.changedSinceSave = false;
    EXPECT_FALSE(AppendPayrollEntry(document, PatternEntry(61)));
    EXPECT_EQ(PaymentCount(document), MaxPayments());
    EXPECT_EQ(std::memcmp(document.stored.data(), full.data(), sizeof full[0] * full.size()), 0);
    EXPECT_FALSE(document.changedSinceSave);
}

TEST_F(DocumentTest, ReservedBytesAndNoteTravelWithEveryCopy)
{
    document.employee.numPayrollEntries = 10;
    const PayrollEntryType edited = PatternEntry(61);

    // Load: the working entry takes slot 7 whole, whatever it held before.
    PayrollEntryType working = PatternEntry(62);
    LoadPayrollEntry(document, 7, working);
    EXPECT_TRUE(SameEntryBytes(working, before[7]));

    // Replace: slot 3 takes the entry whole; no other slot changes.
    ReplacePayrollEntry(document, 3, edited);
    for (int slot = 0; slot < MAX_PAYROLL_ENTRIES; slot++) {
        SCOPED_TRACE("after replace, slot " + std::to_string(slot));
        EXPECT_TRUE(SameEntryBytes(document.stored[slot], slot == 3 ? edited : before[slot]));
    }

    // Replacing a slot with its own working copy (the dialog's OK without changes) is a no-op.
    LoadPayrollEntry(document, 3, working);
    ReplacePayrollEntry(document, 3, working);
    EXPECT_TRUE(SameEntryBytes(document.stored[3], edited));

    // The entry last opened carries its reserved bytes into the next appended payment.
    LoadPayrollEntry(document, 5, document.working);
    AppendPayrollEntry(document, document.working);
    EXPECT_EQ(std::memcmp(document.stored[10].reserved, before[5].reserved, 8), 0);
    EXPECT_EQ(std::memcmp(document.stored[10].note, before[5].note, 512), 0);
}

TEST_F(DocumentTest, LoadAndReplaceOutsideTheStoreTouchNothing)
{
    PayrollEntryType working = PatternEntry(62);
    const PayrollEntryType kept = working;
    for (int slot : {-1, 50, 32767}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        LoadPayrollEntry(document, slot, working);
        EXPECT_TRUE(SameEntryBytes(working, kept));
        ReplacePayrollEntry(document, slot, working);
        EXPECT_EQ(std::memcmp(document.stored.data(), before, sizeof before), 0);
    }
}

TEST_F(DocumentTest, InitNewEmployeeKeepsSetupAndSlotsAndClearsCountAndFlags)
{
    document.employee.name[0] = 5;
    std::memcpy(document.employee.name + 1, "Alice", 5);
    document.employee.year[0] = 4;
    std::memcpy(document.employee.year + 1, "2026", 4);
    document.employee.fedRate = 0.15;
    document.employee.ssEmployerRate = 0.062;
    document.employee.ssEmployeeRate = 0.0621;
    document.employee.ssWageBase = 168600;
    document.employee.medicareEmployerRate = 0.0145;
    document.employee.medicareEmployeeRate = 0.0146;
    document.employee.numPayrollEntries = 12;
    document.employee.filler[0] = 0xAB;
    document.employee.filler[1] = 0xCD;
    EmployeeType expected = document.employee;
    expected.numPayrollEntries = 0;
    document.changedSinceSave = true;
    document.haveFileName = true;

    InitNewEmployee(document);

    EXPECT_EQ(document.employee.numPayrollEntries, 0);
    EXPECT_FALSE(document.changedSinceSave);
    EXPECT_FALSE(document.haveFileName);
    EXPECT_EQ(std::memcmp(document.employee.name, expected.name, sizeof expected.name), 0);
    EXPECT_EQ(std::memcmp(document.employee.year, expected.year, sizeof expected.year), 0);
    EXPECT_EQ(document.employee.fedRate, 0.15);
    EXPECT_EQ(document.employee.ssEmployerRate, 0.062);
    EXPECT_EQ(document.employee.ssEmployeeRate, 0.0621);
    EXPECT_EQ(document.employee.ssWageBase, 168600);
    EXPECT_EQ(document.employee.medicareEmployerRate, 0.0145);
    EXPECT_EQ(document.employee.medicareEmployeeRate, 0.0146);
    EXPECT_EQ(document.employee.filler[0], 0xAB);
    EXPECT_EQ(document.employee.filler[1], 0xCD);
    EXPECT_EQ(std::memcmp(document.stored.data(), before, sizeof before), 0);
}

// Every edit tells the one notification which document changed; the mark follows what the
// edit actually changed. Edits that change nothing at all (a full store, a slot outside it)
// say nothing.
TEST_F(DocumentTest, EachEditMarksWhatItChangedAndNotifiesOnce)
{
    PayrollDocument other;
    std::vector<const PayrollDocument*> notified;
    gDocumentChanged = [&notified](PayrollDocument& changed) { notified.push_back(&changed); };
    EmployeeType setup = document.employee;
    c2pstrcpy(setup.name, "Ana Lima");
    setup.ssWageBase = 168600;

    struct Case {
        const char* name;
        std::function<void()> edit;
        PayrollDocument* expectedNotified; // null: no notification
        bool marked;
    };
    const Case cases[] = {
        {"append", [&] { AppendPayrollEntry(document, PatternEntry(60)); }, &document, true},
        {"append to a full store", [&] {
             document.employee.numPayrollEntries = MaxPayments();
             document.stored.resize(MaxPayments());
             EXPECT_FALSE(AppendPayrollEntry(document, PatternEntry(60)));
         }, nullptr, false},
        {"replace with other bytes", [&] { ReplacePayrollEntry(document, 2, PatternEntry(61)); }, &document, true},
        {"replace with the same bytes", [&] { ReplacePayrollEntry(document, 2, before[2]); }, &document, false},
        {"replace outside the store", [&] { ReplacePayrollEntry(document, 50, PatternEntry(61)); }, nullptr, false},
        {"delete a live one", [&] { DeletePayrollEntry(document, 1); }, &document, true},
        {"delete one that is not live", [&] { DeletePayrollEntry(document, 7); }, nullptr, false},
        {"a changed setup", [&] { SetEmployeeSetup(document, setup, false); }, &document, true},
        {"the setup as it stood", [&] { SetEmployeeSetup(document, document.employee, false); }, &document, false},
        {"a new employee", [&] { SetEmployeeSetup(document, document.employee, true); }, &document, true},
        {"another document", [&] { AppendPayrollEntry(other, PatternEntry(60)); }, &other, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        document.employee.numPayrollEntries = 5;
        notified.clear();
        c.edit();
        EXPECT_EQ(document.changedSinceSave, c.marked);
        if (c.expectedNotified) {
            ASSERT_EQ(notified.size(), 1u);
            EXPECT_EQ(notified[0], c.expectedNotified);
        } else {
            EXPECT_TRUE(notified.empty());
        }
    }
    gDocumentChanged = nullptr;
}

// Opening replaces every slot, stale ones included, and names the file; a recovered copy
// without a file keeps the remembered folder but has no file a plain Save may reuse.
TEST_F(DocumentTest, LoadingReplacesEverySlotAndSaysWhetherThereIsAFile)
{
    int notified = 0;
    gDocumentChanged = [&notified](PayrollDocument&) { notified++; };
    PayrollEntryType read[MAX_PAYROLL_ENTRIES];
    for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++)
        read[i] = PatternEntry(i + 7);
    EmployeeType employee{};
    employee.numPayrollEntries = 3;
    document.changedSinceSave = true;
    const DocumentLocation file{"/home/ana/Documents", "Ana.empy"};

    LoadDocument(document, employee, read, &file, false);
    EXPECT_EQ(PaymentCount(document), 3);
    EXPECT_EQ(std::memcmp(StoredSlots(document), read, sizeof read), 0);
    EXPECT_TRUE(document.haveFileName);
    EXPECT_EQ(document.file.name, "Ana.empy");
    EXPECT_FALSE(document.changedSinceSave);

    LoadDocument(document, employee, read, nullptr, true);
    EXPECT_FALSE(document.haveFileName);
    EXPECT_EQ(document.file.folder, "/home/ana/Documents");
    EXPECT_TRUE(document.changedSinceSave);
    EXPECT_EQ(notified, 2);

    NoteDocumentSaved(document, DocumentLocation{"/tmp", "b.empy"});
    EXPECT_TRUE(document.haveFileName);
    EXPECT_FALSE(document.changedSinceSave);
    EXPECT_EQ(notified, 2) << "a save is not an edit";
    gDocumentChanged = nullptr;
}

// A list taken over whole holds the payments after the slots only behind 50 live slots and
// within what a document holds; any other list keeps its 50 slots alone.
TEST_F(DocumentTest, LoadingOneListKeepsLaterPaymentsOnlyBehindFullSlots)
{
    struct Case {
        const char* what;
        int16_t count;
        size_t listed;
        int expectedCount;
    };
    const Case cases[] = {
        {"60 behind 50 live slots", 50, 60, 60},
        {"as many as a document holds", 50, static_cast<size_t>(MaxPayments()), MaxPayments()},
        {"one more than a document holds", 50, static_cast<size_t>(MaxPayments()) + 1, 50},
        {"later payments behind 40 live slots", 40, 60, 40},
        {"fewer than the 50 slots", 3, 20, 3},
    };
    for (const Case& c : cases) {
        std::vector<PayrollEntryType> list(c.listed);
        for (size_t i = 0; i < list.size(); i++)
            list[i] = PatternEntry(static_cast<int>(i) + 1);
        const std::vector<PayrollEntryType> read = list;
        EmployeeType employee{};
        employee.numPayrollEntries = c.count;
        LoadDocument(document, employee, std::move(list), nullptr, false, EmployeeExtension{});
        EXPECT_EQ(PaymentCount(document), c.expectedCount) << c.what;
        const size_t kept = std::max<size_t>(MAX_PAYROLL_ENTRIES, static_cast<size_t>(c.expectedCount));
        ASSERT_EQ(document.stored.size(), kept) << c.what;
        const size_t same = std::min(kept, read.size());
        EXPECT_EQ(std::memcmp(document.stored.data(), read.data(), same * sizeof(PayrollEntryType)), 0) << c.what;
    }
}

// The payments are one list, the 50 slots and those after them: 60 stored, deleting the 10th
// moves the 11th to the 60th down a place, across the last slot, and each payment's details
// with it. The last slot then holds the 51st, and the list ends at the 59th.
TEST(Document, DeletingMovesPaymentsPastTheSlotsAndDetailsDown)
{
    PayrollDocument document;
    for (int i = 0; i < 60; i++)
        ASSERT_TRUE(AppendPayrollEntry(document, PatternEntry(i)));
    ASSERT_EQ(PaymentCount(document), 60);
    document.extension.payments.resize(60);
    for (int i = 0; i < 60; i++)
        document.extension.payments[static_cast<size_t>(i)].checkNumber = std::to_string(i);

    DeletePayrollEntry(document, 9);
    ASSERT_EQ(PaymentCount(document), 59);
    for (int i = 0; i < 59; i++) {
        SCOPED_TRACE("payment " + std::to_string(i));
        EXPECT_TRUE(SameEntryBytes(StoredSlot(document, i), PatternEntry(i < 9 ? i : i + 1)));
        EXPECT_EQ(document.extension.payments[static_cast<size_t>(i)].checkNumber, std::to_string(i < 9 ? i : i + 1));
    }
    EXPECT_EQ(document.extension.payments.size(), 59u);

    // Down to 50 and below, the count goes down as it always did and the former last live
    // slot keeps its bytes.
    while (PaymentCount(document) > 50)
        DeletePayrollEntry(document, 0);
    EXPECT_EQ(document.stored.size(), size_t(MAX_PAYROLL_ENTRIES));
    DeletePayrollEntry(document, 0);
    EXPECT_EQ(PaymentCount(document), 49);
    EXPECT_TRUE(SameEntryBytes(document.stored[49], PatternEntry(59)));
    EXPECT_EQ(document.extension.payments[0].checkNumber, "11");

    // A new employee keeps nothing of the last one's identity or details.
    document.extension.employee.socialSecurityNumber = "123456789";
    InitNewEmployee(document);
    EXPECT_TRUE(document.extension.IsEmpty());
}

// A payment's details go in with it and change with it: an append sets those of its place in
// the list (over any a removed payment left there), a replace changes them only when given,
// and a replace that changes only them still marks the document.
TEST(Document, AppendAndReplaceKeepEachPaymentsDetailsInStep)
{
    PayrollDocument document;
    PaymentDetails weekly;
    weekly.period = PayPeriod{{2026, 1, 3}, {2026, 1, 9}};
    weekly.hoursWorked = 4500;
    weekly.checkNumber = "1043";
    ASSERT_TRUE(AppendPayrollEntry(document, PatternEntry(0), &weekly));
    ASSERT_TRUE(AppendPayrollEntry(document, PatternEntry(1)));
    EXPECT_EQ(PaymentDetailsOf(document, 0), weekly);
    EXPECT_TRUE(PaymentDetailsOf(document, 1).IsEmpty());

    // Details left behind past the count by a file are not given to the next payment.
    document.extension.payments.resize(3);
    document.extension.payments[2].checkNumber = "stale";
    ASSERT_TRUE(AppendPayrollEntry(document, PatternEntry(2)));
    EXPECT_TRUE(PaymentDetailsOf(document, 2).IsEmpty());

    document.changedSinceSave = false;
    ReplacePayrollEntry(document, 0, document.stored[0]);
    EXPECT_FALSE(document.changedSinceSave) << "no details given: they stay";
    EXPECT_EQ(PaymentDetailsOf(document, 0), weekly);
    ReplacePayrollEntry(document, 0, document.stored[0], &weekly);
    EXPECT_FALSE(document.changedSinceSave) << "the same details change nothing";
    PaymentDetails reimbursed = weekly;
    reimbursed.reimbursement = 2500;
    ReplacePayrollEntry(document, 0, document.stored[0], &reimbursed);
    EXPECT_TRUE(document.changedSinceSave);
    EXPECT_EQ(PaymentDetailsOf(document, 0), reimbursed);

    DeletePayrollEntry(document, 0);
    EXPECT_TRUE(PaymentDetailsOf(document, 0).IsEmpty()) << "the second payment's none moved down";
    EXPECT_TRUE(PaymentDetailsOf(document, 99).IsEmpty());
}

} // namespace
