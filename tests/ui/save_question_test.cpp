// The save question: save, don't save, or cancel; Escape and the title-bar button cancel.
#include <QApplication>
#include <QKeyEvent>

#include "ui/dialog_scripts.h"
#include "ui/windows.h"

namespace {

// Scripts are queued before AskIfSave is called, act on the dialog while it is open, and the
// answer is then checked as the return value, for the buttons also in gUi.saveReply.
class SaveQuestionTest : public GuiTest {};

TEST_F(SaveQuestionTest, EachButtonSetsTheReply)
{
    // Each row expects a different answer from the row before, so a reply left over from the
    // previous question cannot pass.
    const struct { const char* button; SaveAnswer answer; } cases[] = {
        {"ok  ", SaveAnswer::save}, {"not!", SaveAnswer::dontSave}, {"cncl", SaveAnswer::cancel},
        {"ok  ", SaveAnswer::save}, {"cncl", SaveAnswer::cancel},   {"not!", SaveAnswer::dontSave},
    };
    for (const auto& c : cases) {
        ScriptModalLoops({PressButton("VerifySave", c.button)});
        EXPECT_EQ(AskIfSave(), c.answer) << c.button;
        EXPECT_EQ(gUi.saveReply, c.answer);
    }
}

TEST_F(SaveQuestionTest, EscapeAndTheCloseButtonCancel)
{
    for (bool escape : {true, false}) {
        // Starting from save means a cancel left by the Escape pass cannot satisfy the
        // close-button pass.
        gUi.saveReply = SaveAnswer::save;
        ScriptModalLoops({[escape](WindowRef w) {
            if (escape) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                // sendEvent delivers before returning and takes no ownership, so a key event on
                // the stack is enough.
                QApplication::sendEvent(w, &key);
            } else {
                w->close();
            }
        }});
        EXPECT_EQ(AskIfSave(), SaveAnswer::cancel) << (escape ? "Escape" : "title-bar button");
    }
}

} // namespace
