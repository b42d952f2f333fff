// A long year beside the 50 payments of the fixed layout: opening a file of 300 payments (the
// 250 after the slots in the extension) as a user waits for it in the window and the file's part
// of that alone, saving it, and the summary's refresh with them (the figures, the Payroll menu
// and the register), each at 50 and at 300 payments. The files and the settings go to the
// temporary folder (TMPDIR); the window is the real one, offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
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
#include "platform/files.h"
#include "platform/navigation.h"
#include "ui/windows.h"

static std::string gFolder;
static std::string gAlert; // the first alert shown; none is expected

static FSSpec FileOf(int payments)
{
    return FSSpec{gFolder, std::to_string(payments) + " payments.empy"};
}

// The file's part of an open: the whole file read, checked, decoded and made a document that no
// window shows, so that nothing is notified; the part of the open that grows with the bytes.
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
    state.counters["file_bytes"] = static_cast<double>(opened.fileIdentity.size);
}
BENCHMARK(BM_OpenEmployeeFile)->Arg(50)->Arg(300)->UseRealTime();

// Counts the paints of the frame and of every widget in it.
class FramePaints : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == GetFrameWindow())
            count++;
        return false;
    }
    long count = 0;
};

// Turns the event loop until the frame has been painted and a turn paints nothing more; false
// when no paint came within 20 turns.
static bool PaintUntilShown(FramePaints& paints)
{
    const long before = paints.count;
    for (int turn = 0; turn < 20; turn++) {
        const long now = paints.count;
        QCoreApplication::processEvents();
        if (paints.count == now && paints.count != before)
            return true;
    }
    return false;
}

// What a user waits for at File > Open once the file is chosen: the Open command as the menu
// sends it (the dialog answered with the file at once), the file read, checked and made the
// document, the summary's figures, the register and the title brought up to date, the file
// remembered in Open Recent, and the event loop turned until the window has been painted and a
// turn paints nothing more. Two files of the same count that differ in every figure are opened
// in turn, so that every open shows something new, as the open of another employee's file does;
// the window shows the other one already, as after the first open of a session.
static void BM_OpenInWindow(benchmark::State& state)
{
    const int payments = static_cast<int>(state.range(0));
    const FSSpec files[2] = {FileOf(payments), FSSpec{gFolder, std::to_string(payments) + " payments, another.empy"}};
    for (int i = 0; i < 2; i++) {
        MakeFullDocument(payments, i ? 2400 : 2000);
        if (!SaveEmployee(*gDocument, files[i]).Saved()) {
            state.SkipWithError("the file could not be written");
            return;
        }
    }
    int next = 0;
    SetNavDialogScriptForTests([&](const NavDialogRequest& request) -> std::optional<std::string> {
        if (request.kind != NavDialogKind::Open)
            return std::nullopt;
        return FSSpecPath(files[next]);
    });
    FramePaints paints;
    qApp->installEventFilter(&paints);
    const auto open = [&](int which) {
        next = which;
        ProcessHICommand(GetFrameWindow(), FOUR_CHAR_CODE("open"));
        return PaintUntilShown(paints) && PaymentCount(*gDocument) == payments && gDocument->file.name == files[which].name;
    };
    // The window shows the second file's figures (made last); the first open shows the first.
    bool shown = open(0);
    for (auto _ : state) {
        if (!shown)
            break;
        shown = open(next ^ 1);
    }
    qApp->removeEventFilter(&paints);
    SetNavDialogScriptForTests(nullptr);
    if (!shown)
        state.SkipWithError("the file opened was not shown");
    else if (!gAlert.empty())
        state.SkipWithError(("alert: " + gAlert).c_str());
}
BENCHMARK(BM_OpenInWindow)->Arg(50)->Arg(300)->UseRealTime();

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
    // The recovery copies and the settings (Open Recent) go to that folder too, never to the user's.
    setenv("XDG_STATE_HOME", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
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
