// What the windows share: the event type their handlers take, reading a command event,
// and putting text and figures into and out of controls found by their signatures.
#include <cstring>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QValidator>

#include "app/alerts.h"
#include "ui/windows.h"

const EventTypeSpec kDialogEventTypes[1] = {
    {kEventClassCommand, kEventCommandProcess},
};

uint32_t CommandOfEvent(EventRef event)
{
    if (GetEventKind(event) != kEventCommandProcess)
        return 0;
    HICommand command;
    if (GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr,
                          &command) != noErr)
        return 0;
    return command.commandID;
}

ControlRef ControlOf(WindowRef window, OSType signature)
{
    const ControlID id = {signature, 0};
    ControlRef control = nullptr;
    return GetControlByID(window, &id, &control) == noErr ? control : nullptr;
}

OSStatus SetControlText(WindowRef window, OSType signature, const std::string& text)
{
    const ControlID id = {signature, 0};
    ControlRef control;
    const OSStatus found = GetControlByID(window, &id, &control);
    if (found != noErr)
        return found;
    SetControlData(control, kControlEditTextPart, kControlEditTextTextTag, text.size(), text.data());
    return noErr;
}

OSStatus SetControlCaption(WindowRef window, OSType signature, const std::string& caption,
                           const std::string& accessibleName)
{
    const ControlID id = {signature, 0};
    ControlRef control;
    const OSStatus found = GetControlByID(window, &id, &control);
    if (found != noErr)
        return found;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == control)
            label->setText(QString::fromStdString(caption));
    control->setAccessibleName(QString::fromStdString(accessibleName));
    return noErr;
}

OSStatus GetControlText(WindowRef window, OSType signature, char* buffer, size_t limit)
{
    const ControlID id = {signature, 0};
    ControlRef control;
    const OSStatus found = GetControlByID(window, &id, &control);
    if (found != noErr) {
        buffer[0] = 0;
        return found;
    }
    size_t count = 0;
    GetControlData(control, kControlEditTextPart, kControlEditTextTextTag, limit, buffer, &count);
    buffer[count] = 0;
    return noErr;
}

OSStatus ShowFigures(WindowRef window, std::span<const Figure> figures)
{
    OSStatus result = noErr;
    for (const Figure& figure : figures)
        if (SetControlText(window, figure.signature, figure.text) != noErr)
            result = errUnknownControl;
    return result;
}

void RefuseField(WindowRef window, OSType signature, const std::string& alert)
{
    DoAlert(alert.c_str());
    // After the alert, so that the focus and the selection are the field's when it closes.
    if (ControlRef control = ControlOf(window, signature)) {
        BringPageForward(control);
        SetKeyboardFocus(window, control, kControlFocusNextPart);
    }
}

void BringPageForward(ControlRef control)
{
    // A field on a page of tabs that is not shown: each page that holds it comes forward.
    for (QWidget* child = control; child && child->parentWidget(); child = child->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget());
        if (!stack)
            continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(child);
        else
            stack->setCurrentWidget(child);
    }
}

namespace {

// Refuses a text past the field's limit. Qt then keeps the text as it was, so a keystroke past
// the limit does nothing and a paste puts nothing in; the paste (more than one character more
// than the text held) is said in an alert once the paste is over.
class TextLimit : public QValidator {
public:
    TextLimit(QLineEdit* field, size_t maxBytes, size_t maxCharacters, const char* what)
        : QValidator(field), field_(field), maxBytes_(maxBytes), maxCharacters_(maxCharacters), what_(what),
          held_(field->text().size())
    {
        // The text as it stands after each change the field kept (Qt validates a change after
        // making it, so the field's own text is then already the new one).
        QObject::connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { held_ = text.size(); });
    }

    State validate(QString& input, int&) const override
    {
        const size_t bytes = static_cast<size_t>(input.toUtf8().size());
        const size_t characters = static_cast<size_t>(input.toUcs4().size());
        if (bytes <= maxBytes_ && characters <= maxCharacters_)
            return Acceptable;
        if (input.size() > held_ + 1 && input != refused_) {
            refused_ = input;
            QTimer::singleShot(0, field_, [this] { SayRefused(); });
        }
        return Invalid;
    }

private:
    void SayRefused() const
    {
        const QString what = QCoreApplication::translate("TextLimit", what_);
        const QString message =
            QCoreApplication::translate("TextLimit", "The pasted text is too long for %1, so it was not put in.")
                .arg(what);
        const QString explanation =
            maxCharacters_ < maxBytes_
                ? QCoreApplication::translate("TextLimit", "It holds at most %1 characters.").arg(maxCharacters_)
                : QCoreApplication::translate("TextLimit", "It holds at most %1 bytes of text: %1 letters, fewer "
                                                           "with accents or in other scripts.")
                      .arg(maxBytes_);
        refused_.clear();
        DoErrorAlert(message.toStdString().c_str(), explanation.toStdString());
        if (field_)
            field_->setFocus();
    }

    QPointer<QLineEdit> field_;
    size_t maxBytes_, maxCharacters_;
    const char* what_;
    qsizetype held_;          // the length of the text the field holds
    mutable QString refused_; // the text last refused, so that one paste makes one alert
};

} // namespace

void LimitFieldText(WindowRef window, OSType signature, size_t maxBytes, size_t maxCharacters, const char* what)
{
    if (auto* field = qobject_cast<QLineEdit*>(ControlOf(window, signature)))
        field->setValidator(new TextLimit(field, maxBytes, maxCharacters, what));
}
