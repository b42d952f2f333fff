// Start-up: the program's surroundings, its handlers, and the event loop until quit.
#include <sys/stat.h>

#include "payroll/document.h"
#include "app/alerts.h"
#include "app/dispatch.h"
#include "app/apple_event_handlers.h"
#include "app/startup.h"
#include "app/globals.h"
#include "app/recovery.h"
#include "files/employee_io.h"
#include "platform/folders.h"
#include "platform/settings.h"
#include "platform/language.h"
#include "platform/translation.h"

void GetMyApplicationResourcesFolder()
{
    const std::string folder = CFBundleCopyResourcesDirectory(gApp.bundle);
    if (folder.empty())
        DoFatalAlert("You don't seem to have a Resources folder");
    gApp.resourcesFolder = folder;
    // The interface definition must lie in this very folder.
    struct stat st;
    const std::string definition = folder + "/Resources";
    if (stat(definition.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        DoFatalAlert("error converting FSRef to FSSpec");
}

void SayIfTheSettingsWereSetAside()
{
    const std::optional<SetAsideSettings> setAside = TakeSetAsideSettings();
    if (!setAside)
        return;
    const std::string where =
        setAside->aside.empty()
            ? KESTOVA_TR("Alerts", "It could not be set aside either, so no settings are read or kept until the "
                                   "program is started again.")
            : WithArguments(KESTOVA_TR("Alerts", "It was set aside as %1, where you can look at what it held."),
                            {setAside->aside});
    DoErrorAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "The settings file could not be used, so the program starts with "
                                                  "fresh settings."),
                 where);
}

void RunKestovaPayroll(const std::vector<std::string>& files, const std::string& startFolder)
{
    RunKestovaPayrollWithBundle(CFBundleGetMainBundle(), files, startFolder);
}

void RunKestovaPayrollWithBundle(CFBundleRef bundle, const std::vector<std::string>& files,
                                 const std::string& startFolder)
{
    gDocument = &gApp.document;
    // No default folder is set: relative names handed over mean the folder started from.
    FSSpec desktop;
    FindDesktopFolder(&desktop);
    gDocument->file = LocationOf(desktop);

    gApp.bundle = bundle;
    if (!gApp.bundle)
        DoFatalAlert("Cannot locate Main Bundle!");
    // Before the first window is built from its definition, which is translated as it loads.
    // English, the language of the definitions, reads no file.
    InstallProgramTranslation(CFBundleCopyResourcesDirectory(gApp.bundle), DesktopLanguage());

    if (CreateNibReferenceWithCFBundle(gApp.bundle, "Resources", &gNibs) != noErr)
        DoFatalAlert("CreateNibReferenceWithCFBundle failed!");

    GetMyApplicationResourcesFolder();

    // No system version check: every Linux this builds on has what the program needs.

    InitMyEventHandler();

    const OSErr openInstalled = AEInstallEventHandler(kCoreEventClass, kAEOpenDocuments,
                                                      NewAEEventHandlerUPP(MyAE_OpenDocument), 0, false);
    const OSErr quitInstalled = AEInstallEventHandler(kCoreEventClass, kAEQuitApplication,
                                                      NewAEEventHandlerUPP(MyAE_QuitApplication), 0, false);
    if (openInstalled != noErr || quitInstalled != noErr)
        DoAlert("Unable to install AppleEvent!");

    SetMyMainLoopEventTimer(NewEventLoopTimerUPP(MyMainLoop));
    // The work a program that did not close normally left comes first; files handed over are
    // opened after the question about it, and a quit signal during it ends the program.
    StartDeliveringQuitRequests();
    SayIfTheSettingsWereSetAside();
    OfferRecoveryCopies();
    StartDeliveringSystemEvents(files, startFolder);
    RunApplicationEventLoop();

    RemoveMyMainLoopEventTimer();
    // The loop ends only by Quit, after the save question: a clean quit.
    RetireRecoveryCopy();
    CleanQuit();
}
