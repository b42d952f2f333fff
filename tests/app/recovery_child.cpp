// One run of the program for the recovery process tests: the real frame, menus and dialogs on
// the offscreen platform, the real event loop, quit signals delivered as the program delivers
// them, and the steps named on the command line, each run from the event loop once the one
// before has returned to it. Every alert is printed as "alert: <message>".
//
//   recovery_child <document folder> <step>...
//
//   open            opens <document folder>/a.empy, made from the old fault document
//   pay:<gross>     a new payment of <gross> through the payment dialog; then
//                   "paid <count> <checksum of the document>"
//   report          "stored <count> <checksum>": the event loop has had its turn since
//   save            Save; then "saved" or "not saved"
//   offer:<a>,<b>   the question at start, answered with the buttons given in turn
//                   (rcvr, dscd, latr); then "questions <asked>" and "document <count>
//                   <checksum> changed=<0|1> file=<path or nothing>"
//   quit            the quit event as the desktop sends it, answered with Don't Save
//   wait            the program runs on until it is ended from outside
#include <QApplication>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "payroll/document.h"
#include "app/apple_event_handlers.h"
#include "app/recovery.h"
#include "files/employee_io.h"
#include "files/recovery_format.h"
#include "tests/files/fault_documents.h"
#include "ui/dialog_scripts.h"
#include "ui/save_and_open.h"
#include "ui/windows.h"

namespace {

std::string gDocumentFolder;          // where a.empy is made and saved
std::vector<std::string> gSteps;      // from the command line
size_t gNextStep = 0;                 // the next one to run

void Say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string DocumentSummary()
{
    const std::vector<uint8_t> bytes = DocumentBytes();
    char line[64];
    std::snprintf(line, sizeof line, "%d %08x", gDocument->employee.numPayrollEntries,
                  RecoveryChecksum(bytes.data(), bytes.size()));
    return line;
}

void RunStep(const std::string& step)
{
    const std::string argument = step.substr(step.find(':') + 1);
    if (step == "open") {
        const std::vector<uint8_t> old = EncodedFaultDocument(0);
        std::FILE* file = std::fopen((gDocumentFolder + "/a.empy").c_str(), "wb");
        std::fwrite(old.data(), 1, old.size(), file);
        std::fclose(file);
        const FSSpec location{gDocumentFolder, "a.empy"};
        if (DoOpenEmployee(*gDocument, &location) == LoadResult::opened)
            ShowEmployeeInfoWindow();
    } else if (step.rfind("pay:", 0) == 0) {
        // Each on a day of its own: the opened document has days 1 to 28, and a second payment
        // on a day would be asked about.
        static int paid = 0;
        ScriptModalLoops({Payment("3", std::to_string(29 + paid++ % 3), argument, "paid " + argument)});
        ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
        Say("paid " + DocumentSummary());
    } else if (step == "report") {
        Say("stored " + DocumentSummary());
    } else if (step == "save") {
        ChooseMenuCommand(FOUR_CHAR_CODE("save"));
        Say(gDocument->changedSinceSave ? "not saved" : "saved");
    } else if (step.rfind("offer:", 0) == 0) {
        std::vector<std::function<void(WindowRef)>> answers;
        std::istringstream buttons(argument);
        for (std::string button; std::getline(buttons, button, ',');)
            answers.push_back([button](WindowRef w) {
                EXPECT_EQ(WindowNibName(w), "RecoverChanges");
                Click(w, button.c_str());
            });
        const size_t scripted = answers.size();
        ScriptModalLoops(answers);
        OfferRecoveryCopies();
        Say("questions " + std::to_string(scripted - UnusedModalScripts()));
        Say("document " + DocumentSummary() + " changed=" + (gDocument->changedSinceSave ? "1" : "0") +
            " file=" + (gDocument->haveFileName ? FSSpecPath(SpecOf(gDocument->file)) : ""));
    } else if (step == "quit") {
        ScriptModalLoops({PressButton("VerifySave", "not!")});
        AppleEvent event;
        event.eventClass = kCoreEventClass;
        event.eventID = kAEQuitApplication;
        AEProcessAppleEvent(&event);
        Say("still running");
    } else if (step != "wait") {
        Say("unknown step " + step);
    }
}

void RunNextStep()
{
    if (gNextStep >= gSteps.size())
        return;
    const std::string step = gSteps[gNextStep++];
    RunStep(step);
    if (step != "wait")
        CallSoonInEventLoop(RunNextStep);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <document folder> <step>...\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    gDocumentFolder = argv[1];
    gSteps.assign(argv + 2, argv + argc);

    ResetProgramState();
    SetAlertRecorderForTests([](const std::string& message) { Say("alert: " + message); });
    AEInstallEventHandler(kCoreEventClass, kAEQuitApplication, NewAEEventHandlerUPP(MyAE_QuitApplication), 0, false);
    StartDeliveringQuitRequests();

    CallSoonInEventLoop(RunNextStep);
    RunApplicationEventLoop();
    return 0;
}
