// The save question: two answers, and no way to close it otherwise.
#include <QApplication>
#include <QKeyEvent>

#include "ui/dialog_scripts.h"
#include "ui/windows.h"

namespace {

class SaveQuestionTest : public GuiTest {};

TEST_F(SaveQuestionTest, EachButtonSetsTheReply)
{
    ScriptModalLoops({PressButton("VerifySave", "ok  ")});
    EXPECT_TRUE(AskIfSave());
    ScriptModalLoops({PressButton("VerifySave", "not!")});
    EXPECT_FALSE(AskIfSave());
    ScriptModalLoops({PressButton("VerifySave", "ok  ")});
    EXPECT_TRUE(AskIfSave());
}

TEST_F(SaveQuestionTest, EscapeAndTheCloseButtonDoNotAnswer)
{
    ScriptModalLoops({[](WindowRef w) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &escape);
        w->close();
        EXPECT_TRUE(w->isVisible()) << "only its two buttons end the question";
        Click(w, "not!");
    }});
    EXPECT_FALSE(AskIfSave());
}

} // namespace
