// The summary refresh with 50 payments (14 controls filled, the Payroll menu rebuilt) and
// opening each dialog, on the offscreen platform with the real interface definition.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <string>

#include "app/dispatch.h"
#include "app/globals.h"
#include "bench_document.h"
#include "ui/windows.h"

static std::string gAlert; // the first alert shown; none is expected

static void SetUpProgram()
{
    if (CreateNibReferenceWithFolder(std::string(KESTOVA_BENCH_RESOURCES) + "/Resources", &gNibs) != noErr) {
        std::fprintf(stderr, "no interface definition in the build tree\n");
        std::exit(1);
    }
    gMyResourcesFolder = KESTOVA_BENCH_RESOURCES;
    SetAlertRecorderForTests([](const std::string& message) {
        if (gAlert.empty())
            gAlert = message;
    });
    InitMyEventHandler();
    MakeFullDocument();
    ShowEmployeeInfoWindow(); // the first refresh builds the window; the benchmarks time the rest
    QCoreApplication::processEvents();
}

static bool Failed(benchmark::State& state)
{
    if (gAlert.empty())
        return false;
    state.SkipWithError(("alert: " + gAlert).c_str());
    return true;
}

static void BM_RefreshSummary50(benchmark::State& state)
{
    MakeFullDocument();
    for (auto _ : state)
        ShowEmployeeInfoWindow();
    Failed(state);
}
BENCHMARK(BM_RefreshSummary50);

// The refresh and the repaint of the frame that it causes.
static void BM_RefreshSummary50AndPaint(benchmark::State& state)
{
    MakeFullDocument();
    for (auto _ : state) {
        ShowEmployeeInfoWindow();
        GetFrameWindow()->repaint();
    }
    Failed(state);
}
BENCHMARK(BM_RefreshSummary50AndPaint);

// Each dialog is built, shown, run modally, cancelled at once by its driver and disposed.
static void CancelAtOnce(WindowRef window)
{
    ProcessHICommand(window, FOUR_CHAR_CODE("not!"));
}

template <void (*Open)()>
static void BM_OpenDialog(benchmark::State& state)
{
    MakeFullDocument();
    SetModalLoopDriverForTests(CancelAtOnce);
    for (auto _ : state)
        Open();
    SetModalLoopDriverForTests(nullptr);
    Failed(state);
}

static void OpenEmployeeSetup() { DoNewEmployeeDialog(true); }
static void OpenNewPayment() { DoNewPayrollDialog(false); }
static void OpenPaymentForEditing()
{
    gEditingPayrollEntryNum = 49;
    DoNewPayrollDialog(true);
}
static void OpenSaveQuestion() { AskIfSave(); }

BENCHMARK_TEMPLATE(BM_OpenDialog, OpenEmployeeSetup)->Name("BM_OpenDialog/NewEmployee");
BENCHMARK_TEMPLATE(BM_OpenDialog, OpenNewPayment)->Name("BM_OpenDialog/PayrollPayment");
BENCHMARK_TEMPLATE(BM_OpenDialog, OpenPaymentForEditing)->Name("BM_OpenDialog/PayrollPaymentEdit");
BENCHMARK_TEMPLATE(BM_OpenDialog, OpenSaveQuestion)->Name("BM_OpenDialog/VerifySave");

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SetUpProgram();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
