// One save of the fault table, in a process of its own. The new document goes to
// <folder>/<name> in one of two ways:
//   employee  through SaveEmployee, exactly as a plain Save of an opened file does; prints
//             each alert as "alert: <message>" and "because: <the reason under it>"
//   replace   through the safe replace itself, with the bytes the employee save writes (the
//             record, the slots and the extension, each as one write, the file private);
//             prints the step that failed as "step: <step>"
// then "result: saved" or "result: not saved".
// With FAULT_RUN_AS=<uid> set, the process first gives up root for that user and group.
#include <QApplication>

#include <grp.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "payroll/document.h"
#include "files/employee_io.h"
#include "payroll/payroll.h"
#include "platform/files.h"
#include "tests/files/fault_documents.h"
#include "ui/save_and_open.h"
#include "ui/toolkit.h"

static const char* StepName(ReplaceStep step)
{
    switch (step) {
    case ReplaceStep::none: return "none";
    case ReplaceStep::target: return "target";
    case ReplaceStep::create: return "create";
    case ReplaceStep::open: return "open";
    case ReplaceStep::write: return "write";
    case ReplaceStep::flush: return "flush";
    case ReplaceStep::close: return "close";
    case ReplaceStep::replace: return "replace";
    }
    return "?";
}

static bool ReplaceWithNewDocument(const FSSpec& location)
{
    const std::vector<uint8_t> bytes = EncodedFaultDocumentWithExtension();
    const ByteSpan all(bytes);
    const ByteSpan pieces[] = {all.first(kEmployeeRecordSize), all.subspan(kEmployeeRecordSize, kPayrollEntriesSize),
                               all.subspan(kEmployeeFileSize)};
    const ReplaceStep step = ReplaceFileSafely(location, pieces, kEmployeeFileKind, nullptr, true);
    std::printf("step: %s\n", StepName(step));
    return step == ReplaceStep::none;
}

static bool SaveNewDocument(const FSSpec& location)
{
    SetAlertRecorderForTests([](const std::string& message, const std::string& explanation) {
        std::printf("alert: %s\n", message.c_str());
        // The explanation's last line is the reason.
        std::printf("because: %s\n", explanation.substr(explanation.rfind('\n') + 1).c_str());
        std::fflush(stdout);
    });
    static PayrollDocument document;
    gDocument = &document;
    PutDocument(1);
    gDocument->extension = FaultExtension();
    gDocument->file = LocationOf(location);
    gDocument->haveFileName = true;
    gDocument->changedSinceSave = true;
    DoSaveEmployee(*gDocument, false);
    return !gDocument->changedSinceSave && gDocument->haveFileName;
}

int main(int argc, char** argv)
{
    const std::string how = argc == 4 ? argv[1] : "";
    if (how != "employee" && how != "replace") {
        std::fprintf(stderr, "usage: %s employee|replace <folder> <name>\n", argv[0]);
        return 2;
    }
    if (const char* user = std::getenv("FAULT_RUN_AS")) {
        const auto id = static_cast<uid_t>(std::strtoul(user, nullptr, 10));
        if (setgroups(0, nullptr) != 0 || setgid(id) != 0 || setuid(id) != 0 || getuid() != id) {
            std::perror("giving up root");
            return 2;
        }
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    const FSSpec location{argv[2], argv[3]};
    const bool saved = how == "employee" ? SaveNewDocument(location) : ReplaceWithNewDocument(location);
    std::printf("result: %s\n", saved ? "saved" : "not saved");
    std::fflush(stdout);
    return 0;
}
