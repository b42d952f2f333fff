// Writes the employee files of the command-line tests into a folder: the hand-worked year of
// a high earner, a year whose notes and name would trip a careless CSV or PDF writer, and a
// 2026 employee on a Form W-4 whose employer pays the employee's share, with the whole social
// security number in the file's extension, and the same employee with her stubs in Spanish.
#include <cstdio>
#include <string>
#include <vector>

#include "files/employee_extension.h"
#include "files/employee_file.h"
#include "payroll/calculation.h"
#include "tests/payroll/year_fixtures.h"

static bool Write(const std::string& path, const PayrollYear& y)
{
    std::vector<uint8_t> bytes(kEmployeeFileSize);
    EncodeEmployeeFile(y.employee, y.entries, bytes.data());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

// Rosa Mendez, 2026, weekly, Form W-4 single with Step 3 500.00 and 4(c) 10.00, her share of
// social security and Medicare paid by the employer: 900.00 on March 6 and 3,000.00 on March 13.
static bool WriteWithChoices(const std::string& path, TextLanguage stubLanguage = TextLanguage::English)
{
    EmployeeFile file;
    file.employee = MakePayrollYear("2026", 0, 184500, 6.2, 1.45, "Rosa Mendez").employee;
    EmployeeDetails& d = file.extension.employee;
    d.socialSecurityNumber = "123456789";
    d.frequency = PayFrequency::Weekly;
    d.employerPaysEmployeeShare = true;
    d.stubLanguage = stubLanguage;
    WithholdingSetup w;
    w.method = WithholdingMethod::FormW4From2020;
    w.w4.step3Credits = 500'00;
    w.w4.step4cExtra = 10'00;
    d.withholding = w;
    const PaymentChoices choices = PaymentChoicesOf(d);
    Cents before = 0;
    for (const auto& [day, gross] : {std::pair<int16_t, double>{6, 900}, {13, 3000}}) {
        PayrollEntryType& e = file.fixedSlots[static_cast<size_t>(file.employee.numPayrollEntries++)];
        if (!CalculatePayroll(e, day, 3, gross, file.employee, 184500 - AmountFromCents(before), before, choices))
            return false;
        before += CentsFromAmount(gross);
    }
    const std::vector<uint8_t> bytes = EncodeWholeEmployeeFile(file);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return std::fclose(out) == 0 && written;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];

    // 26 biweekly payments of 8,000.00 from January 5, 2024, at 10 %.
    PayrollYear high = MakePayrollYear("2024", 10, 168600);
    PayBiweekly(high, 1, 5, 26, 8000, true);

    PayrollYear notes = MakePayrollYear("2025", 12.5, 176100, 6.2, 1.45,
                                        "\xe9\x99\x88\xe5\xb0\x8f\xe9\x9d\x99 \xd8\xb9\xd9\x84\xd9\x8a"); // 陈小静 علي
    Pay(notes, 3, 15, 1350, "March, with \"overtime\"\nand a second line");
    Pay(notes, 1, 5, 812.35, "\xe4\xbf\x9d\xe8\x82\xb2\xe3\x81\xae\xe7\xb5\xa6\xe6\x96\x99"); // 保育の給料
    Pay(notes, 2, 30, 1000, "=HYPERLINK(\"http://example.com\")");
    Pay(notes, 3, 15, 100.10, "+1 tie, entered second");
    Pay(notes, 0, 7, -50, "-correction from an old file");
    Pay(notes, 12, 31, 999.99, "@SUM(A1)");

    if (!Write(folder + "/high-2024.empy", high) || !Write(folder + "/notes-2025.empy", notes) ||
        !WriteWithChoices(folder + "/choices-2026.empy") ||
        !WriteWithChoices(folder + "/choices-2026-es.empy", TextLanguage::Spanish)) {
        std::perror(argv[0]);
        return 1;
    }
    return 0;
}
