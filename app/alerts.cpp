#include "app/alerts.h"

#include <cstdio>
#include <unistd.h>

#include <QCoreApplication>

#include "app/globals.h"
#include "payroll/pascal_strings.h"
#include "platform/bundle.h"
#include "ui/toolkit.h"

static int gExitStatus = 0; // what the process ends with: 1 once a fatal alert was shown

// An alert's words in the program's language. Callers mark their texts with
// KESTOVA_TRANSLATE_NOOP("Alerts", ...) and pass them in English; a text made of other words
// (a file's name, a sentence already translated) has no translation and is shown as it is.
static std::string Translated(const char* text)
{
    return QCoreApplication::translate("Alerts", text).toStdString();
}

void DoAlert(const char* message)
{
    Str255 text;
    c2pstrcpy(text, Translated(message).c_str());
    int16_t itemHit;
    StandardAlert(kAlertNoteAlert, text, nullptr, nullptr, &itemHit);
}

void DoErrorAlert(const char* message, const std::string& explanation)
{
    Str255 text, more;
    c2pstrcpy(text, Translated(message).c_str());
    c2pstrcpy(more, Translated(explanation.c_str()).c_str());
    int16_t itemHit;
    StandardAlert(kAlertCautionAlert, text, more, nullptr, &itemHit);
}

bool DoQuestionAlert(const char* message, const std::string& explanation, const char* action)
{
    Str255 text, more;
    c2pstrcpy(text, Translated(message).c_str());
    c2pstrcpy(more, Translated(explanation.c_str()).c_str());
    const std::string button = Translated(action);
    const AlertButtons buttons{button.c_str()};
    int16_t itemHit = 2;
    StandardAlert(kAlertCautionAlert, text, more, &buttons, &itemHit);
    return itemHit == 1;
}

void DoFatalAlert(const char* message)
{
    Str255 text;
    c2pstrcpy(text, Translated(message).c_str());
    int16_t itemHit;
    StandardAlert(kAlertStopAlert, text, nullptr, nullptr, &itemHit);
    gExitStatus = 1;
    CleanQuit();
}

void CleanQuit()
{
    static bool beenHere = false;
    if (!beenHere) {
        // Set before the releases, so a nested call skips them and goes straight to the exit.
        beenHere = true;
        if (gNibs) {
            DisposeNibReference(gNibs);
            gNibs = nullptr;
        }
        if (gApp.bundle) {
            CFRelease(gApp.bundle);
            gApp.bundle = nullptr;
        }
    }
    // Ends at once, as the program always has: no window gets a close event, nothing asks.
    std::fflush(nullptr);
    _exit(gExitStatus);
}
