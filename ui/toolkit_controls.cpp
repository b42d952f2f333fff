// Controls: found in a window by their four-character signature and ID number, their text
// put in and read out as UTF-8 bytes.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cstring>

#include "payroll/pascal_strings.h"
#include "ui/toolkit_private.h"

OSStatus GetControlByID(WindowRef window, const ControlID* id, ControlRef* control)
{
    if (!window || !id)
        return paramErr;
    // A refresh looks up every figure of its window: one walk through the window notes all of
    // its controls, each kept while it is still there, in that window. The first control of a
    // signature and ID in the walk's order is the one found, as it always was.
    const std::pair<OSType, int32_t> key(id->signature, id->id);
    auto& known = gToolkit.controlsFound[window];
    if (const auto found = known.find(key); found != known.end() && found->second && window->isAncestorOf(found->second)) {
        *control = found->second;
        return noErr;
    }
    known.clear();
    ControlRef match = nullptr;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        const QVariant signature = DynamicProperty(child, "signature");
        if (!signature.isValid())
            continue;
        // Four characters of one byte each, as a code's text is; nothing else can match one.
        const QString text = signature.toString();
        if (text.size() != 4 || std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; }))
            continue;
        const std::pair<OSType, int32_t> noted(FourCharCodeFromText(text.toLatin1().toStdString()),
                                               DynamicProperty(child, "controlId").toInt());
        known.emplace(noted, child); // keeps the first of a pair
        if (!match && noted == key)
            match = child;
    }
    if (!match)
        return errUnknownControl;
    *control = match;
    return noErr;
}

// A read-only field shows a figure, not a box to type in: no frame, no background of its own,
// no Tab stop unless its definition asks for one ("tabStop", for results a user reads in turn;
// a click still selects its text for copying), and a screen reader reads it as a text with its
// caption as the name.
void DressReadOnlyFields(QWidget* window)
{
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!edit->isReadOnly())
            continue;
        edit->setFrame(false);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        edit->setPalette(palette);
        edit->setFocusPolicy(DynamicProperty(edit, "tabStop").toBool() ? Qt::StrongFocus : Qt::ClickFocus);
        edit->setProperty("definedMinimumWidth", edit->minimumWidth());
        // A whole amount ("wholeAmount") among amounts with cents keeps the cents' room on its
        // right, so that its units stand under theirs.
        if (DynamicProperty(edit, "wholeAmount").toBool())
            edit->setTextMargins(0, 0, edit->fontMetrics().horizontalAdvance(QStringLiteral(".00")), 0);
    }
}

// However narrow its window is made, a read-only field keeps room for its whole figure: the
// text, the style's frame, and the 2 pixels a line edit keeps on each side with its cursor.
constexpr int kLineEditTextMargins = 2 * 2 + 2;

static void KeepRoomForText(QLineEdit* edit)
{
    if (!edit->isReadOnly())
        return;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const int frame = option.rect.width() - contents.width();
    const QMargins margins = edit->textMargins();
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + frame + margins.left() +
                       margins.right() + kLineEditTextMargins;
    edit->setMinimumWidth(std::max(DynamicProperty(edit, "definedMinimumWidth").toInt(), needed));
}

OSStatus SetControlData(ControlRef control, int16_t, OSType tag, size_t size, const void* data)
{
    if (!control || tag != kControlEditTextTextTag)
        return paramErr;
    const QString text = QString::fromUtf8(static_cast<const char*>(data), static_cast<qsizetype>(size));
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
        edit->setCursorPosition(0);
        KeepRoomForText(edit);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->setPlainText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else {
        return paramErr;
    }
    return noErr;
}

OSStatus GetControlData(ControlRef control, int16_t, OSType tag, size_t bufferSize, void* buffer,
                        size_t* actualSize)
{
    if (!control || tag != kControlEditTextTextTag)
        return paramErr;
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        text = edit->text();
    else if (auto* label = qobject_cast<QLabel*>(control))
        text = label->text();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        text = plain->toPlainText();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        text = button->text();
    else
        return paramErr;
    const QByteArray bytes = text.toUtf8();
    const size_t count = Utf8PrefixLength(bytes.constData(), static_cast<size_t>(bytes.size()), bufferSize);
    std::memcpy(buffer, bytes.constData(), count);
    if (actualSize)
        *actualSize = count;
    return noErr;
}

OSStatus SetKeyboardFocus(WindowRef window, ControlRef control, int16_t)
{
    if (!window || !control || !window->isAncestorOf(control))
        return paramErr;
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->selectAll();
    return noErr;
}

void EnableControl(ControlRef control)
{
    if (control)
        control->setEnabled(true);
}

void DisableControl(ControlRef control)
{
    if (control)
        control->setEnabled(false);
}

void ShowControl(ControlRef control)
{
    if (control)
        control->setVisible(true);
}

void HideControl(ControlRef control)
{
    if (control)
        control->setVisible(false);
}

bool IsControlEnabled(ControlRef control)
{
    return control && control->isEnabled();
}
