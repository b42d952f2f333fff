// A long year beside the 50 payments of the fixed layout: opening and saving a file of 300
// payments (the 250 after the slots in the extension), and the summary's refresh with them
// (the figures, the Payroll menu and the register), each at 50 and at 300 payments. The files
// go to the temporary folder (TMPDIR); the summary is the real window, offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMenu>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/dispatch.h"
#include "app/globals.h"
#include "bench_document.h"
#include "files/employee_io.h"
#include "ui/windows.h"

static std::string gFolder;
static std::string gAlert; // the first alert shown; none is expected

static FSSpec FileOf(int payments)
{
    return FSSpec{gFolder, std::to_string(payments) + " payments.empy"};
}

// Opening: the whole file read, checked and made the document, which notifies nothing here.
static void BM_OpenEmployeeFile(benchmark::State& state)
{
    const int payments = static_cast<int>(state.range(0));
    MakeFullDocument(payments);
    const FSSpec location = FileOf(payments);
    if (!SaveEmployee(*gDocument, location).Saved()) {
        state.SkipWithError("the file could not be written");
        return;
    }
    PayrollDocument opened;
    for (auto _ : state) {
        const EmployeeFileReading reading = LoadEmployee(opened, location);
        if (reading.problem != EmployeeFileProblem::none || PaymentCount(opened) != payments) {
            state.SkipWithError("the file did not open whole");
            break;
        }
        benchmark::DoNotOptimize(opened.stored.data());
    }
}
BENCHMARK(BM_OpenEmployeeFile)->Arg(50)->Arg(300)->UseRealTime();

// Saving: encoded, written beside, forced to disk and renamed into place.
static void BM_SaveEmployee(benchmark::State& state)
{
    const int payments = static_cast<int>(state.range(0));
    MakeFullDocument(payments);
    const FSSpec location = FileOf(payments);
    for (auto _ : state) {
        if (!SaveEmployee(*gDocument, location).Saved()) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveEmployee)->Arg(50)->Arg(300)->UseRealTime();

// The file's bytes alone, without the disk: what of a save grows with the payments.
static void BM_EncodeEmployeeFile(benchmark::State& state)
{
    MakeFullDocument(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<uint8_t> bytes = EmployeeFileBytes(*gDocument);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_EncodeEmployeeFile)->Arg(50)->Arg(300);

// The summary's refresh after an edit: its figures, the Payroll menu and the register; and the
// same with the repaint of the frame it causes, in which the register's cells of the rows in
// view are made and painted (the payments out of view add nothing to it).
template <bool kPaint>
static void BM_RefreshSummary(benchmark::State& state)
{
    MakeFullDocument(static_cast<int>(state.range(0)));
    ShowEmployeeInfoWindow();
    for (auto _ : state) {
        ChangeLastNote(*gDocument);
        ShowEmployeeInfoWindow();
        if constexpr (kPaint)
            GetFrameWindow()->repaint();
    }
    if (!gAlert.empty())
        state.SkipWithError(("alert: " + gAlert).c_str());
}
BENCHMARK_TEMPLATE(BM_RefreshSummary, false)->Name("BM_RefreshSummary")->Arg(50)->Arg(300);
BENCHMARK_TEMPLATE(BM_RefreshSummary, true)->Name("BM_RefreshSummaryAndPaint")->Arg(50)->Arg(300);

// An edit that changes a Payroll menu item: the last payment's day, the 1st and the 2nd in turn.
static void ChangeLastPayDay(PayrollDocument& document)
{
    const int last = PaymentCount(document) - 1;
    if (last >= 0)
        document.stored[static_cast<size_t>(last)].day = document.stored[static_cast<size_t>(last)].day == 1 ? 2 : 1;
}

// Opening the Payroll menu after an edit fills it: one item for each payment, by month past 50.
static void BM_PayrollMenuOpened(benchmark::State& state)
{
    MakeFullDocument(static_cast<int>(state.range(0)));
    ShowEmployeeInfoWindow();
    MenuRef menu = GetMenuHandle(100);
    for (auto _ : state) {
        ChangeLastPayDay(*gDocument);
        ShowEmployeeInfoWindow();
        emit menu->aboutToShow();
    }
    if (!gAlert.empty())
        state.SkipWithError(("alert: " + gAlert).c_str());
}
BENCHMARK(BM_PayrollMenuOpened)->Arg(50)->Arg(300);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string folder = (std::filesystem::temp_directory_path() / "kestova-long-year-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return 1;
    gFolder = folder;
    // The recovery copies go to that folder too, never to the user's.
    setenv("XDG_STATE_HOME", folder.c_str(), 1);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (CreateNibReferenceWithFolder(std::string(KESTOVA_BENCH_RESOURCES) + "/Resources", &gNibs) != noErr) {
        std::fprintf(stderr, "no interface definition in the build tree\n");
        return 1;
    }
    gApp.resourcesFolder = KESTOVA_BENCH_RESOURCES;
    gDocument = &gApp.document;
    SetAlertRecorderForTests([](const std::string& message) {
        if (gAlert.empty())
            gAlert = message;
    });
    InitMyEventHandler();
    MakeFullDocument();
    ShowEmployeeInfoWindow(); // the first refresh builds the window; the benchmarks time the rest
    QCoreApplication::processEvents();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
