// A year of more than 50 payments: every payment is stored, counted and totalled, the first 50
// stay the Mac program's 50 slots and the rest go to the extension, and the file comes back
// from a save and an open byte for byte.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/employee_extension.h"
#include "files/employee_file.h"
#include "files/employee_io.h"
#include "files/file_identity.h"
#include "payroll/dates.h"
#include "payroll/document.h"
#include "payroll/pascal_strings.h"
#include "payroll/pay_stub.h"
#include "payroll/totals.h"
#include "payroll/year_end.h"
#include "reports/exports.h"
#include "support/test_folders.h"

namespace {

// A payment worked out by hand: no federal withholding, 6.2 % and 1.45 % each share.
PayrollEntryType Paid(const CalendarDate& date, Cents gross, const std::string& note)
{
    PayrollEntryType e{};
    e.month = static_cast<int16_t>(date.month);
    e.day = static_cast<int16_t>(date.day);
    e.grossPay = AmountFromCents(gross);
    e.ssEmployee = e.ssEmployer = AmountFromCents((gross * 62 + 500) / 1000);
    e.medicareEmployee = e.medicareEmployer = AmountFromCents((gross * 145 + 5000) / 10000);
    e.netPay = AmountFromCents(gross - CentsFromAmount(e.ssEmployee) - CentsFromAmount(e.medicareEmployee));
    std::snprintf(e.note, sizeof e.note, "%s", note.c_str());
    return e;
}

PayrollDocument NewDocument(int year)
{
    PayrollDocument document;
    c2pstrcpy(document.employee.name, "Rosa Méndez");
    c2pstrcpy(document.employee.year, std::to_string(year).c_str());
    document.employee.ssEmployerRate = document.employee.ssEmployeeRate = 0.062;
    document.employee.medicareEmployerRate = document.employee.medicareEmployeeRate = 0.0145;
    document.employee.ssWageBase = 184500;
    return document;
}

std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every Friday of a year, paid 800.00, as a nanny paid weekly. Worked by hand from a calendar:
// 2026 begins on a Thursday and has 52 Fridays, 13 a quarter; 2021 and 2027 begin on a Friday
// and end on one, 53 Fridays, the 14th of the last quarter on 31 December.
TEST(LongYear, EveryFridayOfTheYearIsStoredCountedAndTotalled)
{
    struct Case {
        int year;
        int fridays;
        int perQuarter[4];
        CalendarDate fiftyFirst; // the payment the store once refused
        CalendarDate last;
        Cents wages;             // box 1: fridays x 800.00
        Cents ssWithheld;        // fridays x 49.60
    };
    const Case cases[] = {
        {2026, 52, {13, 13, 13, 13}, {2026, 12, 18}, {2026, 12, 25}, 41'600'00, 2'579'20},
        {2027, 53, {13, 13, 13, 14}, {2027, 12, 17}, {2027, 12, 31}, 42'400'00, 2'628'80},
        {2021, 53, {13, 13, 13, 14}, {2021, 12, 17}, {2021, 12, 31}, 42'400'00, 2'628'80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        PayrollDocument document = NewDocument(c.year);
        for (CalendarDate day{c.year, 1, 1}; day.year == c.year; day = AddDays(day, 1))
            if (WeekdayOf(day) == Weekday::friday) {
                ASSERT_TRUE(AppendPayrollEntry(document, Paid(day, 800'00, "week " + std::to_string(PaymentCount(document) + 1))));
            }
        ASSERT_EQ(PaymentCount(document), c.fridays);
        const PayrollEntryType& fiftyFirst = StoredSlot(document, 50);
        EXPECT_EQ((CalendarDate{c.year, fiftyFirst.month, fiftyFirst.day}), c.fiftyFirst);

        const YearEndFigures figures = ComputeYearEndFigures(document.employee, StoredSlots(document));
        EXPECT_EQ(figures.year.count, c.fridays);
        EXPECT_EQ(figures.box1Wages, c.wages);
        EXPECT_EQ(figures.year.ssEmployee, c.ssWithheld);
        for (int q = 0; q < 4; q++)
            EXPECT_EQ(figures.quarters[q].count, c.perQuarter[q]) << "quarter " << q + 1;
        EXPECT_EQ(ComputeYearToDateTotals(document.employee, StoredSlots(document)).payroll, AmountFromCents(c.wages));

        // The register's CSV has a line for each payment, and there is a stub for each, the
        // last of them the year's last Friday.
        const std::string csv = PaymentRegisterCsv(document.employee, StoredSlots(document));
        EXPECT_NE(csv.find("week " + std::to_string(c.fridays)), std::string::npos);
        const std::vector<PayStubFigures> stubs = PayStubsInDateOrder(document.employee, StoredSlots(document));
        ASSERT_EQ(stubs.size(), size_t(c.fridays));
        EXPECT_EQ(stubs.back().month, c.last.month);
        EXPECT_EQ(stubs.back().day, c.last.day);
    }
}

// An opened file's payments are whole values: read into memory that held something else, each
// comes with the padding after its month zeroed, so that a payment confirmed as it stood marks
// nothing. (The memory is made to hold something else by a block of the slots' size filled and
// given back just before the open; an allocator that keeps it makes the check weaker, not wrong.)
TEST(LongYear, AnOpenedPaymentConfirmedAsItStoodMarksNothing)
{
    PayrollDocument document = NewDocument(2026);
    for (int day = 2; day <= 30; day += 7)
        ASSERT_TRUE(AppendPayrollEntry(document, Paid({2026, 1, day}, 800'00, "week")));
    const std::string folder = TemporaryFolderForThisRun("long-year-confirmed");
    const FSSpec location{folder, "Confirmed.empy"};
    ASSERT_TRUE(SaveEmployee(document, location).Saved());

    PayrollDocument opened = NewDocument(2026);
    const size_t size = MAX_PAYROLL_ENTRIES * sizeof(PayrollEntryType);
    void* used = std::malloc(size);
    ASSERT_NE(used, nullptr);
    std::memset(used, 0xC5, size);
    std::free(used);
    ASSERT_EQ(LoadEmployee(opened, location).problem, EmployeeFileProblem::none);
    ASSERT_FALSE(opened.changedSinceSave);
    for (int slot = 0; slot < PaymentCount(opened); slot++) {
        SCOPED_TRACE(slot);
        const PayrollEntryType& stored = StoredSlot(opened, slot);
        PayrollEntryType same{};
        same.day = stored.day;
        same.month = stored.month;
        same.grossPay = stored.grossPay;
        same.federalTax = stored.federalTax;
        same.ssEmployer = stored.ssEmployer;
        same.ssEmployee = stored.ssEmployee;
        same.medicareEmployer = stored.medicareEmployer;
        same.medicareEmployee = stored.medicareEmployee;
        same.netPay = stored.netPay;
        std::memcpy(same.reserved, stored.reserved, sizeof same.reserved);
        std::memcpy(same.note, stored.note, sizeof same.note);
        ReplacePayrollEntry(opened, slot, same, nullptr);
        EXPECT_FALSE(opened.changedSinceSave);
    }
}

// A caregiver paid for each of 300 days: saved, the file is the 29,564 bytes whose 50 slots
// are the first 50 days (what the Mac program and the fixed layout's decoder read), then the
// extension with the 250 after them; opened again it is the same document and saved again the
// same bytes.
TEST(LongYear, ThreeHundredDailyPaymentsSaveAndReopenByteForByte)
{
    PayrollDocument document = NewDocument(2026);
    document.extension.employee.frequency = PayFrequency::Daily;
    Cents wages = 0;
    for (int i = 0; i < 300; i++) {
        const CalendarDate day = AddDays({2026, 1, 1}, i);
        ASSERT_TRUE(AppendPayrollEntry(document, Paid(day, 160'00 + i * 100, "day " + std::to_string(i + 1))));
        wages += 160'00 + i * 100;
    }
    document.extension.payments.resize(300);
    document.extension.payments[299].checkNumber = "1299";
    EXPECT_EQ(wages, 92'850'00); // 300 x 160.00 + (0 + 1 + ... + 299) x 1.00

    const std::string folder = TemporaryFolderForThisRun("long-year");
    const FSSpec location{folder, "Caregiver.empy"};
    ASSERT_TRUE(SaveEmployee(document, location).Saved());
    const std::vector<uint8_t> saved = FileBytes(FSSpecPath(location));
    ASSERT_GT(saved.size(), kEmployeeFileSize + 250 * kPayrollEntrySize);

    EmployeeType fixed;
    auto slots = std::make_unique<PayrollEntryType[]>(MAX_PAYROLL_ENTRIES);
    ASSERT_TRUE(DecodeEmployeeFile(saved.data(), kEmployeeFileSize, fixed, slots.get()));
    EXPECT_EQ(fixed.numPayrollEntries, 50);
    for (int i = 0; i < 50; i++) {
        EXPECT_EQ(slots[i].grossPay, StoredSlot(document, i).grossPay);
        EXPECT_STREQ(slots[i].note, ("day " + std::to_string(i + 1)).c_str());
    }

    PayrollDocument reopened;
    ASSERT_EQ(LoadEmployee(reopened, location).problem, EmployeeFileProblem::none);
    ASSERT_EQ(PaymentCount(reopened), 300);
    EXPECT_STREQ(StoredSlot(reopened, 299).note, "day 300");
    EXPECT_EQ(StoredSlot(reopened, 299).month, 10); // 27 October, the 300th day
    EXPECT_EQ(StoredSlot(reopened, 299).day, 27);
    EXPECT_EQ(reopened.extension.payments[299].checkNumber, "1299");
    EXPECT_EQ(ComputeYearEndFigures(reopened.employee, StoredSlots(reopened)).box1Wages, wages);
    EXPECT_EQ(EmployeeFileBytes(reopened), saved);
    // What the open remembers of the file, for the changed-file check at the next save, is
    // taken from exactly the bytes on disk: no byte of the room read into past them.
    EXPECT_EQ(reopened.fileIdentity.size, saved.size());
    std::array<uint8_t, 32> digest{};
    const std::array<uint8_t, 16> content = ContentDigest(saved);
    std::copy(content.begin(), content.end(), digest.begin());
    EXPECT_EQ(reopened.fileIdentity.digest, digest);

    // Deleting the first payment moves the 51st into the last slot and the list down.
    DeletePayrollEntry(reopened, 0);
    const std::vector<uint8_t> after = EmployeeFileBytes(reopened);
    ASSERT_TRUE(DecodeEmployeeFile(after.data(), kEmployeeFileSize, fixed, slots.get()));
    EXPECT_EQ(fixed.numPayrollEntries, 50);
    EXPECT_STREQ(slots[49].note, "day 51");
    EmployeeFile whole;
    ASSERT_TRUE(DecodeWholeEmployeeFile(after.data(), after.size(), whole).Opened());
    EXPECT_EQ(whole.PaymentCount(), 299);
    EXPECT_STREQ(whole.extension.laterPayments.front().note, "day 52");
}

} // namespace
