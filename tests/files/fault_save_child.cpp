// One save of the fault table, in a process of its own: the new document goes to
// <folder>/<name> through SaveEmployee, exactly as a plain Save of an opened file does.
// Prints each alert as "alert: <message>", then "result: saved" or "result: not saved".
// With FAULT_RUN_AS=<uid> set, the process first gives up root for that user and group.
#include <QApplication>

#include <grp.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/employee_io.h"
#include "payroll/payroll.h"
#include "tests/files/fault_documents.h"
#include "ui/toolkit.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> <name>\n", argv[0]);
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
    SetAlertRecorderForTests([](const std::string& message) {
        std::printf("alert: %s\n", message.c_str());
        std::fflush(stdout);
    });

    static FaultDocument document;
    MakeFaultDocument(1, document);
    gEmployee = document.employee;
    std::memcpy(gPayrollEntries, document.entries, sizeof gPayrollEntries);
    gEmployeeFileSpec = FSSpec{argv[1], argv[2]};
    gHaveFileName = true;
    gChangedSinceSave = true;

    SaveEmployee(false);

    const bool saved = !gChangedSinceSave && gHaveFileName;
    std::printf("result: %s\n", saved ? "saved" : "not saved");
    std::fflush(stdout);
    return 0;
}
