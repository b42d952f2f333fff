// The summary refresh with 50 payments (14 controls filled, the register told its rows, the
// Payroll menu left to be filled when it opens) and the register's part of it alone, opening
// each dialog, and storing a payment with and without its recovery copy, on the offscreen
// platform with the real interface definition.
#include <benchmark/benchmark.h>

#include <utility>

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/dispatch.h"
#include "app/globals.h"
#include "bench_document.h"
#include "ui/payment_register.h"
#include "ui/windows.h"

static std::string gAlert; // the first alert shown; none is expected

static void SetUpProgram()
{
    if (CreateNibReferenceWithFolder(std::string(KESTOVA_BENCH_RESOURCES) + "/Resources", &gNibs) != noErr) {
        std::fprintf(stderr, "no interface definition in the build tree\n");
        std::exit(1);
    }
    gApp.resourcesFolder = KESTOVA_BENCH_RESOURCES;
    gDocument = &gApp.document; // as the program's start points it, before the frame names the document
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
    for (auto _ : state) {
        ChangeLastNote(*gDocument);
        ShowEmployeeInfoWindow();
    }
    Failed(state);
}
BENCHMARK(BM_RefreshSummary50);

// The payment register's part of that refresh: the 50 payments in date order given to its
// table, which asks for the cells of the rows in view only as it paints (timed below).
static void BM_RefreshRegister50(benchmark::State& state)
{
    MakeFullDocument();
    for (auto _ : state) {
        ChangeLastNote(*gDocument);
        ShowPaymentRegister();
    }
    Failed(state);
}
BENCHMARK(BM_RefreshRegister50);

// The refresh and the repaint of the frame that it causes, the register's cells in view with it.
static void BM_RefreshSummary50AndPaint(benchmark::State& state)
{
    MakeFullDocument();
    for (auto _ : state) {
        ChangeLastNote(*gDocument);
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
    gUi.editingPayrollEntryNum = 49;
    DoNewPayrollDialog(true);
}
static void OpenSaveQuestion() { AskIfSave(); }

BENCHMARK_TEMPLATE(BM_OpenDialog, OpenEmployeeSetup)->Name("BM_OpenDialog/NewEmployee");
BENCHMARK_TEMPLATE(BM_OpenDialog, OpenNewPayment)->Name("BM_OpenDialog/PayrollPayment");
BENCHMARK_TEMPLATE(BM_OpenDialog, OpenPaymentForEditing)->Name("BM_OpenDialog/PayrollPaymentEdit");
BENCHMARK_TEMPLATE(BM_OpenDialog, OpenSaveQuestion)->Name("BM_OpenDialog/VerifySave");

// A stored payment: the payment dialog opened on the year's last payment from the Payroll menu,
// a new gross typed, Calculate, OK, the dialog disposed, then one turn of the event loop, in
// which the recovery copy is written. Each round changes the gross, so each is a change to
// write; the last payment has none after it, so no later payment is worked out again and the
// round asks nothing more.
static void StoreChangedPayment(WindowRef window)
{
    static bool odd = false;
    odd = !odd;
    SetControlText(window, FOUR_CHAR_CODE("gros"), odd ? "1234.56" : "1234.57");
    ProcessHICommand(window, FOUR_CHAR_CODE("calc"));
    ProcessHICommand(window, FOUR_CHAR_CODE("ok  "));
}

enum class CopyTiming { none, wholeRound, untilTheDialogIsGone };

template <CopyTiming timing>
static void BM_StorePayment(benchmark::State& state)
{
    MakeFullDocument();
    // Without the copy the hook is what it was before there were copies: the title alone.
    SetAfterCommandHook(timing == CopyTiming::none ? std::function<void()>(UpdateFrameTitle)
                                                   : std::function<void()>(AfterEveryCommand));
    SetModalLoopDriverForTests(StoreChangedPayment);
    int last = 0; // the latest date, the last entered of its day
    for (int slot = 0; slot < PaymentCount(*gDocument); slot++) {
        const PayrollEntryType &entry = StoredSlot(*gDocument, slot), &latest = StoredSlot(*gDocument, last);
        if (std::pair(entry.month, entry.day) >= std::pair(latest.month, latest.day))
            last = slot;
    }
    for (auto _ : state) {
        ProcessHICommand(GetFrameWindow(), static_cast<uint32_t>(last));
        if (timing == CopyTiming::untilTheDialogIsGone)
            state.PauseTiming();
        QCoreApplication::processEvents();
        if (timing == CopyTiming::untilTheDialogIsGone)
            state.ResumeTiming();
    }
    SetModalLoopDriverForTests(nullptr);
    SetAfterCommandHook(AfterEveryCommand);
    Failed(state);
}
BENCHMARK_TEMPLATE(BM_StorePayment, CopyTiming::none)->Name("BM_StorePayment/NoCopy")->UseRealTime();
BENCHMARK_TEMPLATE(BM_StorePayment, CopyTiming::wholeRound)->Name("BM_StorePayment/WithCopy")->UseRealTime();
BENCHMARK_TEMPLATE(BM_StorePayment, CopyTiming::untilTheDialogIsGone)
    ->Name("BM_StorePayment/WithCopyUntilDialogGone")
    ->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The recovery copies go where the save benchmark's files go, never to the user's folder.
    std::string state = (std::filesystem::temp_directory_path() / "kestova-bench-state-XXXXXX").string();
    if (!mkdtemp(state.data()))
        return 1;
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SetUpProgram();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(state, ignored);
    return 0;
}
