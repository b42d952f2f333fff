// Holding the document's file, and the session bus on which another program asks this one to
// show a file it holds.
#include "ui/file_holds.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QWidget>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "app/alerts.h"
#include "files/employee_io.h"
#include "files/file_alerts.h"
#include "files/file_identity.h"
#include "files/recovery.h"
#include "payroll/words.h"
#include "platform/translation.h"
#include "ui/changed_file_dialog.h"
#include "ui/toolkit_private.h"

namespace {

const QString kBusPath = QStringLiteral("/com/kestova/payroll");
const QString kBusInterface = QStringLiteral("com.kestova.payroll.Window");
const QString kShowMethod = QStringLiteral("ShowFile");
// A holder that does not answer by then is taken as one that cannot.
constexpr int kShowTimeoutMilliseconds = 3000;

// The machine's monotonic clock, the same in every program: the deadline of a request.
int64_t MonotonicMilliseconds()
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Brings the frame to the front when the file asked about is the current document's, and the
// request is still in time.
class FileHoldBus : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override
    {
        return QStringLiteral("<interface name=\"com.kestova.payroll.Window\"><method name=\"ShowFile\">"
                              "<arg name=\"path\" type=\"s\" direction=\"in\"/>"
                              "<arg name=\"deadline\" type=\"x\" direction=\"in\"/>"
                              "<arg name=\"shown\" type=\"b\" direction=\"out\"/></method></interface>");
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != kBusInterface || message.member() != kShowMethod ||
            message.arguments().size() != 2)
            return false;
        // A request its sender gave up on (this program was busy or stopped) is not carried
        // out late: that program has opened the file read-only by now.
        const bool inTime = MonotonicMilliseconds() <= message.arguments().at(1).toLongLong();
        const std::string path = message.arguments().first().toString().toStdString();
        FSSpec asked;
        const size_t slash = path.rfind('/');
        if (slash != std::string::npos)
            asked = FSSpec{path.substr(0, slash), path.substr(slash + 1)};
        const bool ours = inTime && gDocument && gDocument->haveFileName && !gDocument->readOnly &&
                          gToolkit.frameWindow && IsSameFileOnDisk(asked, SpecOf(gDocument->file));
        if (ours) {
            QWidget* frame = gToolkit.frameWindow;
            frame->setWindowState((frame->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
            frame->show();
            frame->raise();
            frame->activateWindow();
        }
        connection.send(message.createReply(QVariant(ours)));
        return true;
    }
};

// Where this program listens, for the lock file: its unique name on the session bus, or
// empty without a bus. The object is made the first time a file is held.
// Whether the session has a bus to reach: without one, connecting would start a bus of its own
// that outlives the program.
bool SessionBusExists()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st;
    return runtime && *runtime == '/' && stat((std::string(runtime) + "/bus").c_str(), &st) == 0 &&
           S_ISSOCK(st.st_mode);
}

std::string BusContact()
{
    if (!SessionBusExists())
        return std::string();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::string();
    if (!gToolkit.fileHoldBus) {
        auto* object = new FileHoldBus;
        if (!bus.registerVirtualObject(kBusPath, object)) {
            delete object;
            return std::string();
        }
        gToolkit.fileHoldBus = object;
    }
    return bus.baseService().toStdString();
}

// Asks the program at `contact` to show the file at `path`; true when it did.
bool AskHolderToShow(const std::string& contact, const std::string& path)
{
    if (contact.empty() || !SessionBusExists())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromStdString(contact), kBusPath, kBusInterface,
                                                       kShowMethod);
    const int64_t deadline = MonotonicMilliseconds() + kShowTimeoutMilliseconds;
    call << QString::fromStdString(path) << qlonglong(deadline);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kShowTimeoutMilliseconds);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return reply.arguments().size() == 1 && reply.arguments().first().toBool();
    // The bus may give up on a holder that does not answer before the request's deadline. The
    // holder may still read the request later and must then find it late, or it would come to
    // the front over this program's read-only window: so this program gives up only once the
    // deadline has passed.
    const QString error = reply.errorName();
    if (error == QStringLiteral("org.freedesktop.DBus.Error.NoReply") ||
        error == QStringLiteral("org.freedesktop.DBus.Error.Timeout") ||
        error == QStringLiteral("org.freedesktop.DBus.Error.TimedOut"))
        while (MonotonicMilliseconds() <= deadline)
            usleep(10'000);
    return false;
}

std::string AlreadyOpenMessage(const FSSpec& location)
{
    return WithArguments(KESTOVA_TR("ChangedFile", "%1 is already open in another Kestova Payroll window"), {location.name});
}

std::string WhenText(int64_t nanoseconds)
{
    const std::time_t when = static_cast<std::time_t>(nanoseconds / 1000000000);
    std::tm parts{};
    localtime_r(&when, &parts);
    char day[16], time[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &parts);
    // To the second: two saves a minute apart must read apart.
    std::strftime(time, sizeof time, "%H:%M:%S", &parts);
    return WithArguments(KESTOVA_TR("RecoverChanges", "%1 at %2"), {day, time});
}

} // namespace

OpenHold HoldForOpening(const PayrollDocument&, const FSSpec& target, FileHold* taken)
{
    FileHold& own = gFilesState.documentHold;
    if (own.Held() && own.lockPath == FileHoldLockPath(target))
        return OpenHold::open; // this document's own file, opened again
    FileHolder holder;
    switch (HoldFileForWriting(target, BusContact(), taken, &holder)) {
    case HoldOutcome::held:
    case HoldOutcome::unavailable: // nothing can be held here, so nothing is known to be held elsewhere
        return OpenHold::open;
    case HoldOutcome::heldElsewhere:
        break;
    }
    if (AskHolderToShow(holder.contact, FSSpecPath(target)))
        return OpenHold::shownElsewhere;
    DoErrorAlert(AlreadyOpenMessage(target).c_str(),
                 KESTOVA_TR("ChangedFile", "It opens here read-only: Save asks for a new file, so that the other "
                                           "window's work is not replaced."));
    return OpenHold::openReadOnly;
}

void KeepOpenedHold(PayrollDocument& document, FileHold* taken, bool readOnly)
{
    FileHold& own = gFilesState.documentHold;
    if (taken->Held() || readOnly) {
        LetGoOfFile(&own);
        own = *taken;
        *taken = FileHold{};
    }
    document.readOnly = readOnly;
}

void DropUnusedHold(FileHold* taken)
{
    LetGoOfFile(taken);
}

void HoldRecoveredFile(PayrollDocument& document, const FSSpec& location)
{
    FileHold taken;
    FileHolder holder;
    FileHold& own = gFilesState.documentHold;
    const bool ours = own.Held() && own.lockPath == FileHoldLockPath(location);
    const bool elsewhere =
        !ours && HoldFileForWriting(location, BusContact(), &taken, &holder) == HoldOutcome::heldElsewhere;
    KeepOpenedHold(document, &taken, elsewhere);
}

SaveGate BeforeSaving(const PayrollDocument& document, const FSSpec& location, bool overOwnFile, FileHold* taken)
{
    if (overOwnFile && !document.readOnly) {
        DocumentFileIdentity now;
        // A file whose status has not moved since it was read or written is not read again. A
        // file gone or unreadable is no one's newer work; the save says what it finds.
        const DocumentFileIdentity& then = document.fileIdentity;
        if (!then.known || StatusUnchanged(location, then) ||
            ReadFileIdentity(location, &now, then.digestKind) != noErr || Unchanged(then, now))
            return SaveGate::save;
        const std::string details =
            WithArguments(KESTOVA_TR("ChangedFile", "This window opened or last saved it on %1; it was changed on %2."),
                          {WhenText(document.fileIdentity.modifiedNanoseconds), WhenText(now.modifiedNanoseconds)});
        switch (AskAboutChangedFile(location.name, details)) {
        case ChangedFileAnswer::saveAs: return SaveGate::saveAs;
        case ChangedFileAnswer::overwrite: return SaveGate::save;
        case ChangedFileAnswer::cancel: return SaveGate::stop;
        }
        return SaveGate::stop;
    }
    FileHold& own = gFilesState.documentHold;
    if (own.Held() && own.lockPath == FileHoldLockPath(location))
        return SaveGate::save;
    FileHolder holder;
    if (HoldFileForWriting(location, BusContact(), taken, &holder) != HoldOutcome::heldElsewhere)
        return SaveGate::save;
    DoErrorAlert(AlreadyOpenMessage(location).c_str(), FileAlertExplanation(location, FileFailureReason(fBsyErr, FileUse::writing)));
    return SaveGate::stop;
}

void AfterSaving(bool saved, FileHold* taken)
{
    if (!saved || !taken->Held()) {
        LetGoOfFile(taken);
        return;
    }
    LetGoOfFile(&gFilesState.documentHold);
    gFilesState.documentHold = *taken;
    *taken = FileHold{};
}

void LetGoOfDocumentFile()
{
    LetGoOfFile(&gFilesState.documentHold);
}
