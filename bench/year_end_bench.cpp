// The year's paperwork over 50 payments: the year-end figures, the register as CSV, and the
// year-end summary as a document and as CSV. No Qt.
#include <benchmark/benchmark.h>

#include "payroll/document.h"
#include "bench_document.h"
#include "payroll/year_end.h"
#include "reports/exports.h"

static void BM_YearEndFigures50(benchmark::State& state)
{
    // Built before the loop, so the time spent making the document is not counted.
    MakeFullDocument();
    for (auto _ : state) {
        KeepMemory(gDocument->stored.data());
        YearEndFigures figures = ComputeYearEndFigures(gDocument->employee, gDocument->stored.data());
        // Marks the result as used; otherwise the compiler could drop the whole computation as
        // dead code.
        benchmark::DoNotOptimize(figures);
    }
}
BENCHMARK(BM_YearEndFigures50);

static void BM_RegisterCsv50(benchmark::State& state)
{
    MakeFullDocument();
    for (auto _ : state) {
        KeepMemory(gDocument->stored.data());
        // The string is made and freed inside the loop, so its allocation and release are part of
        // the time.
        std::string csv = PaymentRegisterCsv(gDocument->employee, gDocument->stored.data());
        benchmark::DoNotOptimize(csv);
    }
}
BENCHMARK(BM_RegisterCsv50);

static void BM_YearEndCsv50(benchmark::State& state)
{
    MakeFullDocument();
    for (auto _ : state) {
        KeepMemory(gDocument->stored.data());
        // The figures are worked out again each round, so this time includes the work
        // BM_YearEndFigures50 measures alone, plus laying out the document and turning it into
        // CSV.
        const PrintableDocument document =
            YearEndDocument(ComputeYearEndFigures(gDocument->employee, gDocument->stored.data()), "Jordan Example", "2026-12-18", {});
        std::string csv = DocumentCsv(document);
        benchmark::DoNotOptimize(csv);
    }
}
BENCHMARK(BM_YearEndCsv50);

BENCHMARK_MAIN();
