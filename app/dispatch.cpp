// The one dispatch of menu commands, the quit flag and the timer that acts on it.
#include "app/dispatch.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/alerts.h"
#include "app/edit_commands.h"
#include "app/globals.h"
#include "app/next_year.h"
#include "app/recent_files.h"
#include "app/recovery.h"
#include "app/unsaved_changes.h"
#include "files/employee_io.h"
#include "payroll/document.h"
#include "payroll/pascal_strings.h"
#include "payroll/payroll.h"
#include "platform/browser.h"
#include "platform/file_kinds.h"
#include "ui/file_holds.h"
#include "ui/employer_dialog.h"
#include "ui/help_windows.h"
#include "ui/pay_stub_dialog.h"
#include "ui/recalculation_question.h"
#include "ui/save_and_open.h"
#include "ui/windows.h"
#include "ui/export_dialogs.h"
#include "ui/year_end_window.h"
#include "platform/translation.h"
#include "platform/language.h"
#include "ui/household_window.h"

#ifndef KESTOVA_WEBSITE_URL
#define KESTOVA_WEBSITE_URL ""
#endif
#ifndef KESTOVA_VERSION
#define KESTOVA_VERSION ""
#endif

// The current document changed: the summary, its register and the Payroll menu show it, and
// the recovery copy follows. Another document changing shows nothing. The title is not
// retitled here but as the command that edited ends (AfterEveryCommand): retitled in the
// middle of a dialog, its unsaved mark would show before the copy was even asked for.
static void DocumentChanged(PayrollDocument& document)
{
    if (&document != gDocument)
        return;
    ShowEmployeeInfoWindow();
    UpdateEditCommands();
    KeepRecoveryCopyCurrent();
}

void AfterEveryCommand()
{
    NoteDocumentFile();
    UpdateEditCommands();
    UpdateFrameTitle();
    KeepRecoveryCopyCurrent();
}

void InitMyEventHandler()
{
    if (SetMenuBarFromNib(gNibs, "MainMenu") != noErr)
        DoFatalAlert("SetMenuBarFromNib failed!");
    UpdateEmployeeCommands();
    UpdateEditCommands();
    // A build that names no web site has none to offer; the about page is under Help already.
    if (std::string(KESTOVA_WEBSITE_URL).empty())
        HideMenuCommand(nullptr, FOUR_CHAR_CODE("Kweb"));
    static const EventTypeSpec commandEvent = {kEventClassCommand, kEventCommandProcess};
    gApp.eventHandlerUPP = NewEventHandlerUPP(MyEventHandler);
    InstallEventHandler(GetApplicationEventTarget(), gApp.eventHandlerUPP, 1, &commandEvent, nullptr,
                        &gApp.eventHandlerRef);
    SetAfterCommandHook(AfterEveryCommand);
    gDocumentChanged = DocumentChanged;
    AcceptDroppedEmployeeFiles(GetFrameWindow());
    RebuildRecentMenu();
    UpdateFrameTitle();
}

std::string WebSiteAddress()
{
    const std::string configured = KESTOVA_WEBSITE_URL;
    if (!configured.empty())
        return configured;
    return "file://" + gApp.resourcesFolder + "/about.html";
}

OSStatus LaunchURL(const unsigned char* address)
{
    return OpenAddressInBrowser(PascalStringText(address));
}

static void OpenWebSite()
{
    Str255 address;
    c2pstrcpy(address, WebSiteAddress().c_str());
    // With no browser to hand the address to, the user hears so, and where the guide is.
    if (LaunchURL(address) != noErr)
        DoErrorAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "No web browser could be started."),
                     WithArguments(KESTOVA_TR("Alerts", "The address is %1\nHelp \u203A Kestova Payroll Help (F1) needs "
                                                        "no browser."),
                                   {WebSiteAddress()}));
}

// The guide in the program's language: help/guide_es.html beside the English help/guide.html.
static void ShowHelp()
{
    const std::string language = ProgramLanguage() == TextLanguage::English ? "" : std::string("_") + LanguageCode(ProgramLanguage());
    ShowHelpWindow(gApp.resourcesFolder + "/help/guide" + language + ".html");
}
static void ShowAbout() { DoAboutDialog(KESTOVA_VERSION, KESTOVA_WEBSITE_URL); }

static void EditEmployee() { DoNewEmployeeDialog(true); }
static void NewEmployee()
{
    // Starting over drops the current employee, so unsaved changes are offered first.
    if (!SaveChangesIfWanted())
        return;
    // The dialog starts the new employee on OK; Cancel leaves this one as it was.
    DoNewEmployeeDialog(false);
}
static void NewPayment() { DoNewPayrollDialog(false); }
static void Open()
{
    // The question comes before the open dialog; a save the user wanted that did not happen
    // keeps the document.
    // What was opened reaches the windows through the document's notification.
    if (SaveChangesIfWanted())
        DoOpenEmployee(*gDocument, nullptr);
}
static void Save() { DoSaveEmployee(*gDocument, false); }
static void SaveAs() { DoSaveEmployee(*gDocument, true); }
static void Quit()
{
    // The quit goes ahead unless the user wanted the changes saved and that did not happen.
    if (SaveChangesIfWanted())
        gApp.quitApplication = true;
}

// The household window hands back the employee file the user chose to Open in it.
static void OpenFromHousehold(const std::optional<FSSpec>& employee)
{
    if (employee && SaveChangesIfWanted())
        DoOpenEmployee(*gDocument, &*employee);
}

static void NewHousehold()
{
    OpenFromHousehold(DoNewHousehold());
}

static void OpenHousehold()
{
    OpenFromHousehold(DoOpenHousehold());
}

struct CommandEntry {
    uint32_t commandID;
    void (*action)();
    OSStatus result;
};

static const CommandEntry kCommands[] = {
    {FOUR_CHAR_CODE("Kweb"), OpenWebSite, eventNotHandledErr},
    {FOUR_CHAR_CODE("help"), ShowHelp, eventNotHandledErr},
    {FOUR_CHAR_CODE("abou"), ShowAbout, eventNotHandledErr},
    {FOUR_CHAR_CODE("edit"), EditEmployee, eventNotHandledErr},
    {FOUR_CHAR_CODE("new "), NewEmployee, eventNotHandledErr},
    {FOUR_CHAR_CODE("newp"), NewPayment, eventNotHandledErr},
    {FOUR_CHAR_CODE("nwlk"), DoNewPaymentLikeTheLastDialog, eventNotHandledErr},
    {FOUR_CHAR_CODE("open"), Open, eventNotHandledErr},
    {FOUR_CHAR_CODE("save"), Save, eventNotHandledErr},
    {FOUR_CHAR_CODE("svas"), SaveAs, eventNotHandledErr},
    {FOUR_CHAR_CODE("empd"), DoEmployerDetailsDialog, eventNotHandledErr},
    {FOUR_CHAR_CODE("stbs"), ExportAllPayStubs, eventNotHandledErr},
    {FOUR_CHAR_CODE("xcsv"), ExportPaymentsCsv, eventNotHandledErr},
    {FOUR_CHAR_CODE("yend"), DoYearEndWindow, eventNotHandledErr},
    {FOUR_CHAR_CODE("rcyr"), RecalculateTheYear, eventNotHandledErr},
    {FOUR_CHAR_CODE("clrr"), ClearRecentFiles, eventNotHandledErr},
    {FOUR_CHAR_CODE("nxyr"), StartNextYear, eventNotHandledErr},
    {FOUR_CHAR_CODE("undo"), UndoLastEdit, eventNotHandledErr},
    {FOUR_CHAR_CODE("redo"), RedoLastEdit, eventNotHandledErr},
    {FOUR_CHAR_CODE("hnew"), NewHousehold, eventNotHandledErr},
    {FOUR_CHAR_CODE("hope"), OpenHousehold, eventNotHandledErr},
    // Only "quit" is reported as handled, so that the toolkit's own quit never runs: the
    // program ends through gApp.quitApplication and the timer. Every other command, also the ones
    // acted on here, goes on as not handled, as the Mac program's did.
    {FOUR_CHAR_CODE("quit"), Quit, noErr},
};

OSStatus MyEventHandler(EventHandlerCallRef, EventRef event, void*)
{
    if (GetEventClass(event) != kEventClassCommand)
        return eventNotHandledErr;
    HICommand command;
    if (GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr,
                          &command) != noErr)
        return eventNotHandledErr;

    OSStatus result = eventNotHandledErr;
    for (const CommandEntry& entry : kCommands) {
        if (entry.commandID == command.commandID) {
            entry.action();
            result = entry.result;
            break;
        }
    }

    if (const int recent = RecentFileIndex(command.commandID); recent >= 0)
        OpenRecentFile(recent);

    // Command numbers 0..49, and those of the live payments after them, are the Payroll menu's
    // items: edit that payment. A slot's number is not compared with the count: the menu
    // offers only live entries.
    if (command.commandID < static_cast<uint32_t>(std::max(MAX_PAYROLL_ENTRIES, PaymentCount(*gDocument)))) {
        gUi.editingPayrollEntryNum = static_cast<int16_t>(command.commandID);
        DoNewPayrollDialog(true);
    }
    return result;
}

void SetMyMainLoopEventTimer(EventLoopTimerUPP procedure)
{
    if (gApp.mainLoopTimer)
        DoFatalAlert("timer already set!");
    InstallEventLoopTimer(GetMainEventLoop(), 0, 0.001, procedure, nullptr, &gApp.mainLoopTimer);
}

void MyMainLoop(EventLoopTimerRef, void*)
{
    if (gApp.quitApplication)
        QuitApplicationEventLoop();
}

OSStatus RemoveMyMainLoopEventTimer()
{
    if (!gApp.mainLoopTimer)
        return noErr;
    const OSStatus result = RemoveEventLoopTimer(gApp.mainLoopTimer);
    gApp.mainLoopTimer = nullptr;
    return result;
}

void UpdateFrameTitle()
{
    std::string name = KESTOVA_TR("MainMenu", "Untitled");
    if (gDocument->haveFileName && !gDocument->file.name.empty())
        name = NameWithoutSuffix(gDocument->file.name, kEmployeeFileKind);
    else
        LetGoOfDocumentFile(); // a new employee: the file it came from is no longer this window's
    if (gDocument->readOnly)
        name += " (read-only)";
    // Qt puts the unsaved-changes mark where "[*]" stands.
    SetFrameTitle(name + "[*] \u2014 Kestova Payroll", gDocument->changedSinceSave);
}
