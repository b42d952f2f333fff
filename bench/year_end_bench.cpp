// The year's paperwork over 50 payments: the year-end figures, the register as CSV, and the
// year-end summary as a document and as CSV. No Qt.
#include <benchmark/benchmark.h>

#include "bench_document.h"
#include "payroll/year_end.h"
#include "reports/exports.h"

static void BM_YearEndFigures50(benchmark::State& state)
{
    MakeFullDocument();
    for (auto _ : state) {
        KeepMemory(gPayrollEntries);
        YearEndFigures figures = ComputeYearEndFigures(gEmployee, gPayrollEntries);
        benchmark::DoNotOptimize(figures);
    }
}
BENCHMARK(BM_YearEndFigures50);

static void BM_RegisterCsv50(benchmark::State& state)
{
    MakeFullDocument();
    for (auto _ : state) {
        KeepMemory(gPayrollEntries);
        std::string csv = PaymentRegisterCsv(gEmployee, gPayrollEntries);
        benchmark::DoNotOptimize(csv);
    }
}
BENCHMARK(BM_RegisterCsv50);

static void BM_YearEndCsv50(benchmark::State& state)
{
    MakeFullDocument();
    for (auto _ : state) {
        KeepMemory(gPayrollEntries);
        const PrintableDocument document =
            YearEndDocument(ComputeYearEndFigures(gEmployee, gPayrollEntries), "Jordan Example", "2026-12-18");
        std::string csv = DocumentCsv(document);
        benchmark::DoNotOptimize(csv);
    }
}
BENCHMARK(BM_YearEndCsv50);

BENCHMARK_MAIN();
