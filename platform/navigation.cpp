#include "platform/navigation.h"

#include <QApplication>
#include <QFileDialog>
#include <QWidget>

#include "payroll/pascal_strings.h"

static NavDialogScript gNavDialogScript; // set only by tests; answers in place of the dialogs

void SetNavDialogScriptForTests(NavDialogScript script)
{
    gNavDialogScript = std::move(script);
}

OSErr NavGetDefaultDialogOptions(NavDialogOptions* options)
{
    *options = NavDialogOptions();
    options->dialogOptionFlags = kNavDefaultNavDlogOptions;
    return noErr;
}

static const QString kEmployeeFilter = QStringLiteral("Employee files (*.empy)");

// The dialog's parent: the program's frame, so that the dialog is modal to it.
static QWidget* DialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->property("kestovaFrame").toBool())
            return w;
    return nullptr;
}

static std::optional<std::string> RunDialog(const NavDialogRequest& request)
{
    if (gNavDialogScript)
        return gNavDialogScript(request);

    QFileDialog dialog(DialogParent(), QString::fromStdString(request.title));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setNameFilter(kEmployeeFilter);
    dialog.resize(760, 480);
    if (request.kind == NavDialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("empy"));
        const QString offered = QString::fromStdString(request.offeredPath);
        const int slash = offered.lastIndexOf('/');
        dialog.setDirectory(offered.left(slash <= 0 ? 1 : slash));
        dialog.selectFile(offered.mid(slash + 1));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDirectory(QString::fromStdString(request.offeredPath));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

static OSErr MakeReply(const std::optional<std::string>& chosen, NavReplyRecord* reply)
{
    *reply = NavReplyRecord();
    if (!chosen)
        return userCanceledErr;
    FSSpec location;
    AECreateList(&reply->selection);
    if (FSMakeFSSpecFromPath(*chosen, "/", &location) == noErr) {
        AEDesc item;
        AECreateDesc(typeFSS, location, &item);
        AEPutDesc(&reply->selection, 0, item);
    }
    reply->validRecord = true;
    return noErr;
}

static std::string DefaultFolderOf(const AEDesc* defaultLocation)
{
    if (defaultLocation && defaultLocation->descriptorType == typeFSS)
        return defaultLocation->location.folder;
    return std::string();
}

OSErr NavPutFile(const AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* options,
                 void*, OSType, OSType, void*)
{
    NavDialogRequest request;
    request.kind = NavDialogKind::Save;
    const std::string name = PascalStringText(options->savedFileName);
    request.offeredPath = DefaultFolderOf(defaultLocation) + "/" + name;
    request.title = PascalStringText(options->windowTitle);
    if (request.title.empty())
        request.title = "Save Employee";
    std::optional<std::string> chosen = RunDialog(request);
    // A name typed without a suffix is given the employee suffix.
    if (chosen) {
        const size_t slash = chosen->rfind('/');
        const std::string base = chosen->substr(slash == std::string::npos ? 0 : slash + 1);
        if (!base.empty() && base.find('.') == std::string::npos)
            *chosen += ".empy";
    }
    return MakeReply(chosen, reply);
}

OSErr NavGetFile(const AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* options,
                 void*, void*, void*, const NavTypeList*, void*)
{
    NavDialogRequest request;
    request.kind = NavDialogKind::Open;
    request.offeredPath = DefaultFolderOf(defaultLocation);
    request.title = PascalStringText(options->windowTitle);
    return MakeReply(RunDialog(request), reply);
}

OSErr NavCompleteSave(NavReplyRecord*, int)
{
    return noErr;
}

OSErr NavDisposeReply(NavReplyRecord* reply)
{
    *reply = NavReplyRecord();
    return noErr;
}
