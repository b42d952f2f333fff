// The payroll arithmetic, the year-to-date totals and menu labels, and the employee file's
// encoding and decoding beside a plain copy of the same 29564 bytes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "payroll/document.h"
#include "bench_document.h"
#include "byteswap_sketch.h"
#include "files/employee_file.h"
#include "reports/efw2.h"
#include "payroll/calculation.h"
#include "payroll/gross_from_net.h"
#include "payroll/payment_choices.h"
#include "payroll/money.h"
#include "payroll/totals.h"

// One payment as Calculate does it: the taxes, then the derived figures.
static void BM_CalculateOnePayment(benchmark::State& state)
{
    MakeFullDocument();
    PayrollEntryType entry{};
    double gross = 2150.75;
    double remaining = 1000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gross);
        benchmark::DoNotOptimize(remaining);
        CalculatePayroll(entry, 15, 3, gross, gDocument->employee, remaining, 150000'00);
        DerivedFigures figures = DeriveFigures(entry);
        benchmark::DoNotOptimize(figures);
        KeepMemory(&entry);
    }
}
BENCHMARK(BM_CalculateOnePayment);

// The employee's choices, on an employee of their own: 6.2 % and 1.45 %, a 12 % flat rate,
// the wage base far away.
static EmployeeType ChoicesEmployee()
{
    EmployeeType employee{};
    employee.fedRate = 0.12;
    employee.ssEmployerRate = employee.ssEmployeeRate = 0.062;
    employee.medicareEmployerRate = employee.medicareEmployeeRate = 0.0145;
    employee.ssWageBase = 184500;
    employee.year[0] = 4; // the payroll year whose Form W-4 tables are used
    std::memcpy(employee.year + 1, "2026", 4);
    return employee;
}

static PaymentChoices FormW4Weekly()
{
    PaymentChoices choices;
    choices.withholding.method = WithholdingMethod::FormW4From2020;
    choices.withholding.w4.step3Credits = 500'00;
    return choices;
}

// One payment with the federal tax by the Form W-4 (Worksheet 1A, 2026, weekly); its floor is
// BM_CalculateOnePayment's flat rate, the same payment otherwise.
static void BM_CalculateOnePaymentFormW4(benchmark::State& state)
{
    const EmployeeType employee = ChoicesEmployee();
    const PaymentChoices choices = FormW4Weekly();
    PayrollEntryType entry{};
    double gross = 2150.75;
    double remaining = 1000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gross);
        benchmark::DoNotOptimize(remaining);
        if (!CalculatePayroll(entry, 15, 3, gross, employee, remaining, 0, choices)) {
            state.SkipWithError("no withholding tables for the year");
            break;
        }
        KeepMemory(&entry);
    }
}
BENCHMARK(BM_CalculateOnePaymentFormW4);

// Gross from a net pay of 1,700.00: by the flat rate's own search (the floor), and by the
// search for any net pay function with the Form W-4.
static void BM_GrossFromNetFlatRate(benchmark::State& state)
{
    const EmployeeType employee = ChoicesEmployee();
    Cents target = 170000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(target);
        auto gross = GrossFromNet(target, employee, 1e6, 0);
        benchmark::DoNotOptimize(gross);
    }
}
BENCHMARK(BM_GrossFromNetFlatRate);

static void BM_GrossFromNetFormW4(benchmark::State& state)
{
    const EmployeeType employee = ChoicesEmployee();
    const PaymentChoices choices = FormW4Weekly();
    Cents target = 170000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(target);
        auto gross = GrossFromNetWith(target, employee, 1e6, 0, choices, 2026);
        benchmark::DoNotOptimize(gross);
    }
}
BENCHMARK(BM_GrossFromNetFormW4);

// A household's EFW2 file of three employees, made and checked; beside it the check alone.
static Efw2Household ThreeEmployees()
{
    Efw2Household h;
    h.taxYear = 2026;
    h.householdMinimum = 3'000'00;
    h.submitter = {"981234567", "AB12CD34", "Morgan Ellery", {"", "14 Alder Lane", "Springfield", "IL", "62704", ""},
                   "Morgan Ellery", "2175550123", "morgan.ellery@example.org"};
    h.employer = {"981234567", "Morgan Ellery", h.submitter.address};
    for (int i = 0; i < 3; i++) {
        Efw2Employee e;
        e.ssn = "90011222" + std::to_string(i);
        e.firstName = "Rosa";
        e.lastName = "Quintero";
        e.address = h.submitter.address;
        e.box1Wages = e.box3SocialSecurityWages = e.box5MedicareWages = 41'600'00;
        e.box4SocialSecurityWithheld = 2'579'20;
        e.box6MedicareWithheld = 603'20;
        h.employees.push_back(e);
    }
    return h;
}

static void BM_MakeEfw2Household3(benchmark::State& state)
{
    const Efw2Household h = ThreeEmployees();
    for (auto _ : state) {
        Efw2Result made = MakeEfw2(h);
        benchmark::DoNotOptimize(made.bytes.data());
    }
}
BENCHMARK(BM_MakeEfw2Household3);

static void BM_CheckEfw2Household3(benchmark::State& state)
{
    const std::string bytes = MakeEfw2(ThreeEmployees()).bytes;
    for (auto _ : state) {
        KeepMemory(bytes.data());
        Efw2Problem problem = CheckEfw2(bytes, 3'000'00);
        benchmark::DoNotOptimize(problem.rule.data());
    }
}
BENCHMARK(BM_CheckEfw2Household3);

// What a refresh computes before it touches a window: the totals and the 50 menu labels.
static void BM_TotalsAndLabels50(benchmark::State& state)
{
    MakeFullDocument();
    for (auto _ : state) {
        KeepMemory(gDocument->stored.data());
        YearToDateTotals totals = ComputeYearToDateTotals(gDocument->employee, gDocument->stored.data());
        std::vector<PayrollMenuItem> items = PayrollMenuItems(gDocument->employee, gDocument->stored.data());
        benchmark::DoNotOptimize(totals);
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_TotalsAndLabels50);

static void BM_TotalsOnly50(benchmark::State& state)
{
    MakeFullDocument();
    for (auto _ : state) {
        KeepMemory(gDocument->stored.data());
        YearToDateTotals totals = ComputeYearToDateTotals(gDocument->employee, gDocument->stored.data());
        benchmark::DoNotOptimize(totals);
    }
}
BENCHMARK(BM_TotalsOnly50);

// The cents of 1,000 stored amounts by the one rule of every view (the shortest decimal,
// halves away from zero), beside its floor: llround of the amount times 100, the rule it
// replaced, which is wrong for amounts such as 0.285 and 1000.0649999999999.
static std::vector<double> StoredAmounts()
{
    std::vector<double> amounts;
    for (int i = 0; i < 1000; i++)
        amounts.push_back(i * 19.575 + i * 0.0145); // unrounded, as an old file holds them
    return amounts;
}

static void BM_CentsOfStoredAmounts1000(benchmark::State& state)
{
    const std::vector<double> amounts = StoredAmounts();
    for (auto _ : state) {
        Cents sum = 0;
        for (double amount : amounts)
            sum += CentsFromAmount(amount);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CentsOfStoredAmounts1000);

static void BM_CentsOfStoredAmounts1000Floor(benchmark::State& state)
{
    const std::vector<double> amounts = StoredAmounts();
    for (auto _ : state) {
        Cents sum = 0;
        for (double amount : amounts)
            sum += std::llround(amount * 100.0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CentsOfStoredAmounts1000Floor);

// The file's bytes: encoded from memory, decoded back, and the plain copy that is the floor.
static void BM_EncodeFile(benchmark::State& state)
{
    MakeFullDocument();
    std::vector<uint8_t> bytes(kEmployeeFileSize);
    for (auto _ : state) {
        KeepMemory(gDocument->stored.data());
        EncodeEmployeeFile(gDocument->employee, gDocument->stored.data(), bytes.data());
        KeepMemory(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kEmployeeFileSize);
}
BENCHMARK(BM_EncodeFile);

static void BM_DecodeFile(benchmark::State& state)
{
    MakeFullDocument();
    std::vector<uint8_t> bytes(kEmployeeFileSize);
    EncodeEmployeeFile(gDocument->employee, gDocument->stored.data(), bytes.data());
    EmployeeType employee;
    static PayrollEntryType entries[MAX_PAYROLL_ENTRIES];
    for (auto _ : state) {
        KeepMemory(bytes.data());
        if (!DecodeEmployeeFile(bytes.data(), bytes.size(), employee, entries))
            state.SkipWithError("the encoded file did not decode");
        KeepMemory(entries);
        KeepMemory(&employee);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kEmployeeFileSize);
}
BENCHMARK(BM_DecodeFile);

static void BM_EncodeDecodeFile(benchmark::State& state)
{
    MakeFullDocument();
    std::vector<uint8_t> bytes(kEmployeeFileSize);
    EmployeeType employee;
    static PayrollEntryType entries[MAX_PAYROLL_ENTRIES];
    for (auto _ : state) {
        KeepMemory(gDocument->stored.data());
        EncodeEmployeeFile(gDocument->employee, gDocument->stored.data(), bytes.data());
        KeepMemory(bytes.data());
        if (!DecodeEmployeeFile(bytes.data(), bytes.size(), employee, entries))
            state.SkipWithError("the encoded file did not decode");
        KeepMemory(entries);
        KeepMemory(&employee);
    }
    std::vector<uint8_t> again(kEmployeeFileSize);
    EncodeEmployeeFile(employee, entries, again.data());
    if (again != bytes)
        state.SkipWithError("the decoded document encodes differently");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kEmployeeFileSize);
}
BENCHMARK(BM_EncodeDecodeFile);

// Not the program's code: the same layout with one byte swap per double, to show what the
// encoder and decoder would gain from it.
static void BM_EncodeDecodeFileByteSwapSketch(benchmark::State& state)
{
    MakeFullDocument();
    std::vector<uint8_t> bytes(kEmployeeFileSize);
    EmployeeType employee;
    static PayrollEntryType entries[MAX_PAYROLL_ENTRIES];
    for (auto _ : state) {
        KeepMemory(gDocument->stored.data());
        sketch::EncodeFile(gDocument->employee, gDocument->stored.data(), bytes.data());
        KeepMemory(bytes.data());
        if (!sketch::DecodeFile(bytes.data(), bytes.size(), employee, entries))
            state.SkipWithError("the encoded file did not decode");
        KeepMemory(entries);
        KeepMemory(&employee);
    }
    std::vector<uint8_t> program(kEmployeeFileSize);
    EncodeEmployeeFile(gDocument->employee, gDocument->stored.data(), program.data());
    std::vector<uint8_t> again(kEmployeeFileSize);
    EncodeEmployeeFile(employee, entries, again.data());
    if (program != bytes || again != bytes)
        state.SkipWithError("the sketch does not write the program's bytes");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kEmployeeFileSize);
}
BENCHMARK(BM_EncodeDecodeFileByteSwapSketch);

// The floor: one plain copy of the same number of bytes.
static void BM_MemcpyFile(benchmark::State& state)
{
    std::vector<uint8_t> from(kEmployeeFileSize, 0x5a);
    std::vector<uint8_t> to(kEmployeeFileSize);
    for (auto _ : state) {
        KeepMemory(from.data());
        std::memcpy(to.data(), from.data(), kEmployeeFileSize);
        KeepMemory(to.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kEmployeeFileSize);
}
BENCHMARK(BM_MemcpyFile);

BENCHMARK_MAIN();
