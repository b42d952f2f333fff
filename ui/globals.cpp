// The window layer's program-wide state, defined in one place and grouped by its owner; the
// headers that declare it are ui/toolkit.h, ui/toolkit_private.h, ui/windows.h and the headers
// of the windows added since (employer, gross from net, pay stub, year end, recovery question,
// about and help, the payment register). All of it is empty at start.
#include <QEventLoop>

#include "ui/employer_dialog.h"
#include "ui/gross_from_net_dialog.h"
#include "ui/help_windows.h"
#include "ui/pay_stub_dialog.h"
#include "ui/recovery_question.h"
#include "ui/payment_register.h"
#include "ui/toolkit_private.h"
#include "ui/windows.h"
#include "ui/year_end_window.h"

// The toolkit.
IBNibRef gNibs;                                          // "Resources", opened by start-up; every window is built from it
QWidget* gFrameWindow;                                   // the frame: made by the first SetMenuBarFromNib, lives to the end
std::function<void()> gAfterCommandHook;                 // run after every command; the shell sets it to retitle the frame
std::function<void()> gBeforeFirstFrameHook;             // run once before the frame first lays out its text; set by start-up
std::function<void(WindowRef)> gModalLoopDriver;         // tests only: plays the user in each modal loop
std::function<void(const std::string&, const std::string&)> gAlertRecorder; // tests only: answers alerts instead of showing them
std::map<QWidget*, QEventLoop*> gModalLoops;             // the loop each modal window runs in, while it runs
EventTarget gApplicationTarget;                          // the application's handlers, newest last
std::map<QWidget*, std::shared_ptr<EventTarget>> gWindowTargets; // each window's handlers, until it is disposed
EventLoop gMainEventLoop;                                // the one event loop there is
std::map<QWidget*, std::map<std::pair<OSType, int32_t>, QPointer<QWidget>>> gControlsFound; // each window's controls found so far, until it is disposed

// The summary window.
WindowRef gEmployeeInfoWindow; // built at the first refresh, never disposed by the program

// The payment register below the summary, and the question before a payment is deleted from it.
WindowRef gRegisterWindow;              // built at the first refresh, never disposed by the program
EventHandlerUPP gRegisterWinEvtHandler; // installed with the register, for its whole life
WindowRef gDeletePaymentWindow;              // while AskToDeletePayment runs
EventHandlerUPP gDeletePaymentWinEvtHandler; // while AskToDeletePayment runs
bool gDeletePaymentReply;                    // set by the question's buttons: true for Delete

// The employee setup dialog: both exist only while DoNewEmployeeDialog runs.
WindowRef gNewEmployeeWindow;
EventHandlerUPP gNewEmployeeWinEvtHandler;
bool gNewEmployeeIsNew; // set by DoNewEmployeeDialog: OK starts a new employee (New) rather than edits (Edit)

// The payroll payment dialog.
WindowRef gNewPayrollWindow;              // while DoNewPayrollDialog runs
EventHandlerUPP gNewPayrollWinEvtHandler; // while DoNewPayrollDialog runs
bool gEditingPayroll;                     // set by DoNewPayrollDialog: OK replaces slot gEditingPayrollEntryNum
int16_t gEditingPayrollEntryNum;          // the slot a Payroll menu item (or register row) chose

// The save question.
WindowRef gAskSaveWindow;              // while AskIfSave runs
EventHandlerUPP gAskSaveWinEvtHandler; // while AskIfSave runs
SaveAnswer gSaveReply = SaveAnswer::dontSave; // the last answer; kept from one question to the next

// The employer details dialog: both exist only while DoEmployerDetailsDialog runs.
WindowRef gEmployerDetailsWindow;
EventHandlerUPP gEmployerDetailsWinEvtHandler;

// The gross from net dialog: the window and its handler exist only while DoGrossFromNetDialog runs.
WindowRef gGrossFromNetWindow;
EventHandlerUPP gGrossFromNetWinEvtHandler;
double gGrossFromNetBase; // the wage base left that the payment's Calculate uses, set as the dialog opens
Cents gGrossFromNetGross; // the gross OK found
bool gGrossFromNetFound;  // OK found a gross; false as the dialog opens and after Cancel

// The pay stub dialog: the window and its handler exist only while DoPayStubDialog runs.
WindowRef gPayStubWindow;
EventHandlerUPP gPayStubWinEvtHandler;
int gPayStubNumber; // the payment the dialog is for, from 1 in date order; set as the dialog opens

// The Year-End Summary window: the window and its handler exist only while DoYearEndWindow runs.
WindowRef gYearEndWindow;
EventHandlerUPP gYearEndWinEvtHandler;
PrintableDocument gYearEndDocument; // made as the window opens; its exports and print use it

// The recovery question: the window and its handler exist only while AskToRecoverChanges runs.
WindowRef gRecoverChangesWindow;
EventHandlerUPP gRecoverChangesWinEvtHandler;
RecoveryAnswer gRecoveryReply; // the last answer; Later whenever the question ends without one

// The About dialog: the window and its handler exist only while DoAboutDialog runs.
WindowRef gAboutWindow;
EventHandlerUPP gAboutWinEvtHandler;

// The user guide's window.
WindowRef gHelpWindow; // made by the first Help command, then only hidden and shown again
