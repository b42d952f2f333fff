/*
 * Shows the save and open dialogs behind Navigation-style calls. NavPutFile and NavGetFile turn
 * their arguments into a NavDialogRequest, RunDialog answers it with a path or nothing, and
 * MakeReply turns that answer into the caller's reply record and result code. A script held in
 * gPlatform takes the dialog's place when one is set, so everything before and after RunDialog
 * runs the same either way.
 */
#include "platform/navigation.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

#include <iterator>
#include <utility>

#include "payroll/pascal_strings.h"
#include "platform/file_kinds.h"
#include "platform/globals.h"
#include "platform/settings.h"
#include "platform/translation.h"

void SetNavDialogScriptForTests(NavDialogScript script)
{
    gPlatform.navDialogScript = std::move(script);
}

// Overwrites the whole record, so it must be called before the caller sets a title or file name of
// its own.
OSErr NavGetDefaultDialogOptions(NavDialogOptions* options)
{
    *options = NavDialogOptions();
    options->dialogOptionFlags = kNavDefaultNavDlogOptions;
    return noErr;
}

// The dialog's parent: the program's frame, so that the dialog is modal to it.
static QWidget* DialogParent()
{
    // A modal dialog already open blocks the frame beneath it, so the new dialog has to belong to
    // that one instead.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->property("kestovaFrame").toBool())
            return w;
    return nullptr;
}

// The folders of the recent files, newest first, each once.
static QStringList RecentFolders()
{
    QStringList folders;
    for (const std::string& path : ReadRecentFiles()) {
        // Works on the path's text alone, so a recent file that has since been deleted still gives
        // its folder.
        const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

// Gives the chosen path, or nullopt when the user cancels or nothing is selected.
static std::optional<std::string> RunDialog(const NavDialogRequest& request)
{
    if (gPlatform.navDialogScript)
        return gPlatform.navDialogScript(request);

    QFileDialog dialog(DialogParent(), QString::fromStdString(request.title));
    dialog.setWindowModality(Qt::WindowModal);
    QStringList filters;
    // A type with no known kind is skipped; if none is left, no name filter is set.
    for (OSType type : request.fileTypes)
        if (const FileKind* kind = FileKindOfType(type))
            filters.append(QCoreApplication::translate("FileKinds", kind->filter));
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    dialog.resize(760, 480);
    if (request.kind == NavDialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Qt wants the suffix without its dot.
        if (!request.defaultSuffix.empty())
            dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix.substr(1)));
        const QString offered = QString::fromStdString(request.offeredPath);
        // "/home/ann/Pay" splits at 9 into "/home/ann" and "Pay". For "/Pay" the slash is at 0,
        // and keeping one character gives "/" rather than an empty folder.
        const int slash = offered.lastIndexOf('/');
        dialog.setDirectory(offered.left(slash <= 0 ? 1 : slash));
        dialog.selectFile(offered.mid(slash + 1));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDirectory(QString::fromStdString(request.offeredPath));
    }
    // Qt's own dialog offers the recent files' folders under "Look in" (given last, as setting
    // the folder adds to the history); a desktop's native dialog keeps its own recent places.
    dialog.setHistory(RecentFolders());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

// Resets the reply first, so a cancelled dialog leaves no selection from an earlier call.
static OSErr MakeReply(const std::optional<std::string>& chosen, NavReplyRecord* reply)
{
    *reply = NavReplyRecord();
    if (!chosen)
        return userCanceledErr;
    FSSpec location;
    AECreateList(&reply->selection);
    // The dialog returns absolute paths; the base "/" matters only for a relative one, which a
    // script could return.
    if (FSMakeFSSpecFromPath(*chosen, "/", &location) == noErr) {
        AEDesc item;
        AECreateDesc(typeFSS, location, &item);
        AEPutDesc(&reply->selection, 0, item);
    }
    reply->validRecord = true;
    return noErr;
}

// Uses only the location's folder and ignores its name. A null or differently typed descriptor
// gives an empty string.
static std::string DefaultFolderOf(const AEDesc* defaultLocation)
{
    if (defaultLocation && defaultLocation->descriptorType == typeFSS)
        return defaultLocation->location.folder;
    return std::string();
}

// `options` must not be null, while `defaultLocation` may be. A file type of no known kind still
// gets a dialog, with the plain title and no filter or suffix.
OSErr NavPutFile(const AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* options,
                 void*, OSType fileType, OSType, void*)
{
    const FileKind* kind = FileKindOfType(fileType);
    NavDialogRequest request;
    request.kind = NavDialogKind::Save;
    const std::string name = PascalStringText(options->savedFileName);
    // The slash is always added, so RunDialog finds one to split at even when the folder is empty.
    request.offeredPath = DefaultFolderOf(defaultLocation) + "/" + name;
    request.title = PascalStringText(options->windowTitle);
    if (request.title.empty())
        request.title = kind == &kEmployeeFileKind ? KESTOVA_TR("Navigation", "Save Employee")
                                                   : KESTOVA_TR("Navigation", "Save");
    if (kind) {
        request.fileTypes = {kind->fileType};
        request.defaultSuffix = kind->suffix;
    }
    std::optional<std::string> chosen = RunDialog(request);
    // A name typed without any suffix is given the kind's, as the dialog itself does.
    if (chosen && kind) {
        // Only the part after the last slash is tested, so a dot in a folder's name does not
        // count: "/a.b/Pay" gains the suffix, "/a/Pay.old" is kept as typed. A path ending in a
        // slash has no name to extend and is left alone.
        const size_t slash = chosen->rfind('/');
        const std::string base = chosen->substr(slash == std::string::npos ? 0 : slash + 1);
        if (!base.empty() && base.find('.') == std::string::npos)
            *chosen += kind->suffix;
    }
    return MakeReply(chosen, reply);
}

OSErr NavGetFile(const AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* options,
                 void*, void*, void*, const NavTypeList* typeList, void*)
{
    NavDialogRequest request;
    request.kind = NavDialogKind::Open;
    request.offeredPath = DefaultFolderOf(defaultLocation);
    request.title = PascalStringText(options->windowTitle);
    // No list means no filter. The second bound keeps a count larger than the array from reading
    // past its end.
    if (typeList)
        for (int i = 0; i < typeList->osTypeCount && i < static_cast<int>(std::size(typeList->osType)); i++)
            request.fileTypes.push_back(typeList->osType[i]);
    return MakeReply(RunDialog(request), reply);
}

OSErr NavDisposeReply(NavReplyRecord* reply)
{
    *reply = NavReplyRecord();
    return noErr;
}
