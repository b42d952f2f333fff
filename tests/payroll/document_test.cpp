// The entry store: deleting moves live entries down and leaves the former last slot as it was,
// appending writes only the slot at the count, and every copy carries the whole entry.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payroll/payroll.h"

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
        std::memset(&gEmployee, 0, sizeof gEmployee);
        for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++)
            gPayrollEntries[i] = PatternEntry(i);
        std::memcpy(before, gPayrollEntries, sizeof before);
        gChangedSinceSave = false;
        gHaveFileName = false;
    }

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
        gEmployee.numPayrollEntries = static_cast<int16_t>(c.count);

        DeletePayrollEntry(c.deleted);

        EXPECT_EQ(gEmployee.numPayrollEntries, c.count - 1);
        for (int slot = 0; slot < MAX_PAYROLL_ENTRIES; slot++) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            int from = slot;                              // untouched
            if (slot >= c.deleted && slot < c.count - 1)
                from = slot + 1;                          // moved down
            EXPECT_TRUE(SameEntryBytes(gPayrollEntries[slot], before[from]));
        }
    }
}

TEST_F(DocumentTest, DeletingASlotThatIsNotLiveChangesNothing)
{
    for (int slot : {-1, 5, 6, 49, 50, 32767}) {
        SCOPED_TRACE("delete " + std::to_string(slot));
        SetUp();
        gEmployee.numPayrollEntries = 5;
        DeletePayrollEntry(slot);
        EXPECT_EQ(gEmployee.numPayrollEntries, 5);
        EXPECT_EQ(std::memcmp(gPayrollEntries, before, sizeof before), 0);
    }
}

TEST_F(DocumentTest, AppendIntoStaleSlotsOverwritesOnlyTheSlotAtTheCount)
{
    for (int count : {0, 3, 49}) {
        SCOPED_TRACE("count " + std::to_string(count));
        SetUp();
        gEmployee.numPayrollEntries = static_cast<int16_t>(count);
        const PayrollEntryType added = PatternEntry(60);

        AppendPayrollEntry(added);

        EXPECT_EQ(gEmployee.numPayrollEntries, count + 1);
        for (int slot = 0; slot < MAX_PAYROLL_ENTRIES; slot++) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            EXPECT_TRUE(SameEntryBytes(gPayrollEntries[slot], slot == count ? added : before[slot]));
        }
    }
}

TEST_F(DocumentTest, AppendToAFullStoreWritesNothing)
{
    gEmployee.numPayrollEntries = MAX_PAYROLL_ENTRIES;
    AppendPayrollEntry(PatternEntry(60));
    EXPECT_EQ(gEmployee.numPayrollEntries, MAX_PAYROLL_ENTRIES);
    EXPECT_EQ(std::memcmp(gPayrollEntries, before, sizeof before), 0);
}

TEST_F(DocumentTest, ReservedBytesAndNoteTravelWithEveryCopy)
{
    gEmployee.numPayrollEntries = 10;
    const PayrollEntryType edited = PatternEntry(61);

    // Load: the working entry takes slot 7 whole, whatever it held before.
    PayrollEntryType working = PatternEntry(62);
    LoadPayrollEntry(7, working);
    EXPECT_TRUE(SameEntryBytes(working, before[7]));

    // Replace: slot 3 takes the entry whole; no other slot changes.
    ReplacePayrollEntry(3, edited);
    for (int slot = 0; slot < MAX_PAYROLL_ENTRIES; slot++) {
        SCOPED_TRACE("after replace, slot " + std::to_string(slot));
        EXPECT_TRUE(SameEntryBytes(gPayrollEntries[slot], slot == 3 ? edited : before[slot]));
    }

    // Replacing a slot with its own working copy (the dialog's OK without changes) is a no-op.
    LoadPayrollEntry(3, working);
    ReplacePayrollEntry(3, working);
    EXPECT_TRUE(SameEntryBytes(gPayrollEntries[3], edited));

    // The entry last opened carries its reserved bytes into the next appended payment.
    LoadPayrollEntry(5, gNewPayroll);
    AppendPayrollEntry(gNewPayroll);
    EXPECT_EQ(std::memcmp(gPayrollEntries[10].reserved, before[5].reserved, 8), 0);
    EXPECT_EQ(std::memcmp(gPayrollEntries[10].note, before[5].note, 512), 0);
}

TEST_F(DocumentTest, LoadAndReplaceOutsideTheStoreTouchNothing)
{
    PayrollEntryType working = PatternEntry(62);
    const PayrollEntryType kept = working;
    for (int slot : {-1, 50, 32767}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        LoadPayrollEntry(slot, working);
        EXPECT_TRUE(SameEntryBytes(working, kept));
        ReplacePayrollEntry(slot, working);
        EXPECT_EQ(std::memcmp(gPayrollEntries, before, sizeof before), 0);
    }
}

TEST_F(DocumentTest, InitNewEmployeeKeepsSetupAndSlotsAndClearsCountAndFlags)
{
    gEmployee.name[0] = 5;
    std::memcpy(gEmployee.name + 1, "Alice", 5);
    gEmployee.year[0] = 4;
    std::memcpy(gEmployee.year + 1, "2026", 4);
    gEmployee.fedRate = 0.15;
    gEmployee.ssEmployerRate = 0.062;
    gEmployee.ssEmployeeRate = 0.0621;
    gEmployee.ssWageBase = 168600;
    gEmployee.medicareEmployerRate = 0.0145;
    gEmployee.medicareEmployeeRate = 0.0146;
    gEmployee.numPayrollEntries = 12;
    gEmployee.filler[0] = 0xAB;
    gEmployee.filler[1] = 0xCD;
    EmployeeType expected = gEmployee;
    expected.numPayrollEntries = 0;
    gChangedSinceSave = true;
    gHaveFileName = true;

    InitNewEmployee();

    EXPECT_EQ(gEmployee.numPayrollEntries, 0);
    EXPECT_FALSE(gChangedSinceSave);
    EXPECT_FALSE(gHaveFileName);
    EXPECT_EQ(std::memcmp(gEmployee.name, expected.name, sizeof expected.name), 0);
    EXPECT_EQ(std::memcmp(gEmployee.year, expected.year, sizeof expected.year), 0);
    EXPECT_EQ(gEmployee.fedRate, 0.15);
    EXPECT_EQ(gEmployee.ssEmployerRate, 0.062);
    EXPECT_EQ(gEmployee.ssEmployeeRate, 0.0621);
    EXPECT_EQ(gEmployee.ssWageBase, 168600);
    EXPECT_EQ(gEmployee.medicareEmployerRate, 0.0145);
    EXPECT_EQ(gEmployee.medicareEmployeeRate, 0.0146);
    EXPECT_EQ(gEmployee.filler[0], 0xAB);
    EXPECT_EQ(gEmployee.filler[1], 0xCD);
    EXPECT_EQ(std::memcmp(gPayrollEntries, before, sizeof before), 0);
}

} // namespace
