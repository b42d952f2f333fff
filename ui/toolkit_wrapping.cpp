// Windows that fit any screen and font: a row of boxes that becomes a column when its window
// is too narrow for them side by side, a dialog whose form scrolls when the screen is too small
// for it, and windows that open within the screen they are on.
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLayoutItem>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include <algorithm>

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

namespace {

// The room a window has on its screen, less the window manager's frame around it: known once
// the window has been shown, and until then a title bar's and a border's worth.
QSize RoomFor(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect room = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    return {room.width() - std::max(frame.width(), 0), room.height() - std::max(frame.height(), 32)};
}

// `content` in a scroll area of its own, as wide and tall as the area where there is room.
QScrollArea* ScrollAreaAround(QWidget* content, const char* name)
{
    auto* scroll = new QScrollArea;
    scroll->setObjectName(name);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

// `wanted`, with a scroll bar's width or height added where the other way scrolls in `room`.
QSize WithScrollBars(QSize wanted, QSize room, const QScrollArea* scroll)
{
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    QSize size = wanted;
    if (wanted.height() > room.height())
        size.rwidth() += bar;
    if (wanted.width() > room.width())
        size.rheight() += bar;
    return size;
}

} // namespace

void ScrollFormWhenTooLarge(QWidget* dialog)
{
    const QSize room = RoomFor(dialog);
    auto* top = qobject_cast<QBoxLayout*>(dialog->layout());
    if (room.isEmpty() || !top || top->count() < 2 || dialog->findChild<QScrollArea*>("formScroll"))
        return;
    top->activate();
    const QSize wanted = dialog->sizeHint().expandedTo(dialog->minimumSizeHint());
    if (wanted.width() <= room.width() && wanted.height() <= room.height())
        return;
    // Everything above the last row, the dialog's buttons, goes into a scroll area, in the
    // order and with the stretch it had; the buttons stay in view below it.
    auto* form = new QWidget;
    form->setObjectName("formBody");
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(top->spacing());
    while (top->count() > 1) {
        const int stretch = top->stretch(0);
        QLayoutItem* item = top->takeAt(0);
        if (QWidget* widget = item->widget()) {
            column->addWidget(widget, stretch, item->alignment());
            delete item;
        } else if (QLayout* layout = item->layout()) {
            column->addLayout(layout, stretch);
        } else {
            column->addItem(item);
        }
    }
    QScrollArea* scroll = ScrollAreaAround(form, "formScroll");
    top->insertWidget(0, scroll, 1);
    // A widget moved into another window goes to the end of its Tab order, as the form's did:
    // the buttons are moved after it, so Tab reaches them last as before.
    QLayoutItem* buttons = top->takeAt(1);
    if (QLayout* row = buttons->layout()) {
        auto* holder = new QWidget;
        holder->setObjectName("buttonRow");
        holder->setLayout(row);
        row->setContentsMargins(0, 0, 0, 0);
        top->addWidget(holder);
    } else if (QWidget* widget = buttons->widget()) {
        widget->setParent(nullptr);
        top->addWidget(widget, 0, buttons->alignment());
        delete buttons;
    } else {
        top->addItem(buttons);
    }
    // The dialog's least size is the layout's, which is now the scroll area's.
    top->activate();
    dialog->resize(WithScrollBars(wanted, room, scroll).boundedTo(room));
}

void ScrollFrameWhenTooLarge(QMainWindow* frame)
{
    const QSize room = RoomFor(frame);
    QWidget* content = frame->centralWidget();
    if (room.isEmpty() || !content || qobject_cast<QScrollArea*>(content))
        return;
    if (frame->layout())
        frame->layout()->activate();
    const QSize least = frame->minimumSizeHint();
    if (least.width() <= room.width() && least.height() <= room.height())
        return;
    // The summary and the register keep their places and their own scrolling; the frame's
    // content scrolls as a whole only where the screen cannot show its least size.
    const QSize wanted = frame->size();
    frame->takeCentralWidget();
    QScrollArea* scroll = ScrollAreaAround(content, "frameScroll");
    frame->setCentralWidget(scroll);
    frame->layout()->activate();
    frame->resize(WithScrollBars(wanted.expandedTo(least), room, scroll).boundedTo(room));
}

void FitWithinScreen(QWidget* window)
{
    const QSize most = RoomFor(window);
    if (most.isEmpty())
        return;
    const QSize wanted = window->size().boundedTo(most).expandedTo(window->minimumSizeHint().boundedTo(most));
    if (wanted != window->size())
        window->resize(wanted);
}
