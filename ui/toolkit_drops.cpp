// Employee files dropped on the frame: taken as files handed over by another program, one
// "odoc" event, so that they meet the save question and the open exactly as those do.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "platform/apple_events.h"
#include "platform/file_kinds.h"
#include "ui/toolkit.h"

namespace {

// The local employee files among what is dragged; anything else makes the drop refused.
std::vector<std::string> DroppedEmployeeFiles(const QMimeData* data)
{
    std::vector<std::string> paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile() || !url.toLocalFile().endsWith(QLatin1String(kEmployeeFileKind.suffix)))
            return {};
        paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    }
    return paths;
}

class DropFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDropEvent*>(event);
            if (!DroppedEmployeeFiles(drag->mimeData()).empty())
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const std::vector<std::string> paths = DroppedEmployeeFiles(drop->mimeData());
            if (paths.empty())
                return false;
            drop->acceptProposedAction();
            // After the drop has ended: the save question is a modal loop of its own.
            QTimer::singleShot(0, qApp, [paths] {
                const AppleEvent event = MakeOpenDocumentsEvent(paths, "/");
                AEProcessAppleEvent(&event);
            });
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void AcceptDroppedEmployeeFiles(WindowRef frame)
{
    if (!frame)
        return;
    frame->setAcceptDrops(true);
    frame->installEventFilter(new DropFilter(frame));
}
