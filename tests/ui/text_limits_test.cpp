// Texts longer than their record holds are refused where they are typed: a paste past the limit
// puts nothing in and says so, typing stops at the limit, and a paste that fits goes in.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "support/gui_test_support.h"
#include "ui/dialog_scripts.h"
#include "ui/windows.h"

namespace {

class TextLimitsTest : public GuiTest {};

std::string Repeated(const std::string& piece, size_t times)
{
    std::string text;
    for (size_t i = 0; i < times; i++)
        text += piece;
    return text;
}

// Pastes `text` at the end of the field, as Ctrl+V does, and lets the alert that follows show.
void Paste(QLineEdit* field, const std::string& text)
{
    QApplication::clipboard()->setText(QString::fromStdString(text));
    field->end(false);
    field->paste();
    QCoreApplication::processEvents();
}

TEST_F(TextLimitsTest, APasteLongerThanTheFieldHoldsIsRefusedWithAnAlertAndTypingStopsAtTheLimit)
{
    struct Case {
        const char* what;
        uint32_t command; // opens the dialog
        const char* nib;
        const char* field;
        std::string fits, tooLong; // pasted into the empty field
        const char* explanation;
    };
    const Case cases[] = {
        // The file holds 255 bytes of name: 127 two-byte letters and one more fit, 128 do not.
        {"the employee's name", FOUR_CHAR_CODE("edit"), "NewEmployee", "name", Repeated("\xC3\xA9", 127) + "n",
         Repeated("\xC3\xA9", 128),
         "It holds at most 255 bytes of text: 255 letters, fewer with accents or in other scripts."},
        {"the note", FOUR_CHAR_CODE("newp"), "PayrollPayment", "Note", std::string(511, 'n'), std::string(512, 'n'),
         "It holds at most 511 bytes of text: 511 letters, fewer with accents or in other scripts."},
        // A stub has room for 100 characters, whatever their bytes: a 1 MiB name is refused.
        {"the employer's name", FOUR_CHAR_CODE("empd"), "EmployerDetails", "enam", Repeated("\xC3\xA9", 100),
         std::string(1 << 20, 'n'), "It holds at most 100 characters."},
    };
    ScriptModalLoops({FillEmployee({})});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t alertsBefore = RecordedAlerts().size();
        ScriptModalLoops({[&c](WindowRef w) {
            EXPECT_EQ(WindowNibName(w), c.nib);
            auto* field = qobject_cast<QLineEdit*>(ControlOf(w, c.field));
            ASSERT_NE(field, nullptr);
            field->clear();
            Paste(field, c.tooLong);
            EXPECT_EQ(field->text().toStdString(), "") << "nothing of the long paste went in";
            Paste(field, c.fits);
            EXPECT_EQ(field->text().toStdString(), c.fits) << "a text as long as the field holds goes in";
            // Typed at the limit, a key does nothing and says nothing.
            const size_t alerts = RecordedAlerts().size();
            field->insert(QStringLiteral("x"));
            QCoreApplication::processEvents();
            EXPECT_EQ(field->text().toStdString(), c.fits);
            EXPECT_EQ(RecordedAlerts().size(), alerts);
            Click(w, "not!");
        }});
        ChooseMenuCommand(c.command);
        ASSERT_EQ(RecordedAlerts().size(), alertsBefore + 1);
        EXPECT_EQ(RecordedAlerts().back(),
                  std::string("The pasted text is too long for ") + c.what + ", so it was not put in.");
        EXPECT_EQ(RecordedAlertExplanations().back(), c.explanation);
    }
}

} // namespace
