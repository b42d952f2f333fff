// Windows that fit any screen and font: a row of boxes that becomes a column when its window
// is too narrow for them side by side, and a frame that opens within the screen it is on.
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/toolkit_private.h"

namespace {

// Side by side while the row's boxes fit the width they are given; one above the other once
// they do not. The window asks only for the width of the widest box, so that it can be made
// as narrow as that, and the row follows each resize.
class RowThatWraps : public QObject {
public:
    RowThatWraps(QWidget* holder, QBoxLayout* row) : QObject(holder), holder_(holder), row_(row)
    {
        holder->installEventFilter(this);
        Follow();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == holder_ && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest ||
                                   event->type() == QEvent::FontChange || event->type() == QEvent::Show))
            Follow();
        return false;
    }

private:
    void Follow()
    {
        int sideBySide = 0;
        int widest = 0;
        int boxes = 0;
        for (int i = 0; i < row_->count(); i++) {
            QWidget* box = row_->itemAt(i)->widget();
            if (!box || box->isHidden())
                continue;
            const int width = box->minimumSizeHint().width();
            sideBySide += width;
            widest = std::max(widest, width);
            boxes++;
        }
        if (boxes == 0)
            return;
        const QMargins around = holder_->contentsMargins() + holder_->layout()->contentsMargins();
        const int frame = around.left() + around.right();
        sideBySide += frame + row_->spacing() * (boxes - 1);
        holder_->setMinimumWidth(widest + frame);
        const auto direction = holder_->width() >= sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (row_->direction() == direction)
            return;
        row_->setDirection(direction);
        // One above the other the boxes are tall; their lines close up so that what follows
        // them still has room on a small screen.
        for (int i = 0; i < row_->count(); i++)
            if (QWidget* box = row_->itemAt(i)->widget())
                for (QGridLayout* grid : box->findChildren<QGridLayout*>())
                    grid->setVerticalSpacing(direction == QBoxLayout::TopToBottom ? 0 : -1);
    }

    QWidget* holder_;
    QBoxLayout* row_;
};

} // namespace

void WrapRowsWhenNarrow(QWidget* window)
{
    const QString name = DynamicProperty(window, "wrappingRow").toString();
    if (name.isEmpty())
        return;
    if (auto* row = window->findChild<QBoxLayout*>(name))
        new RowThatWraps(window, row);
}

void FitWithinScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // The window manager's frame around it: a title bar and borders, known only once shown.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QSize most(room.width() - std::max(frame.width(), 0), room.height() - std::max(frame.height(), 32));
    const QSize wanted = window->size().boundedTo(most).expandedTo(window->minimumSizeHint().boundedTo(most));
    if (wanted != window->size())
        window->resize(wanted);
}
