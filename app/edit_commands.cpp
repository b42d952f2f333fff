// Edit > Undo and Redo. The menu items reach the document only while the frame is the active
// window: a dialog is modal, and its text fields keep their own Ctrl+Z.
#include "app/edit_commands.h"

#include "payroll/document.h"
#include "payroll/history.h"
#include "platform/translation.h"
#include "ui/toolkit.h"

namespace {
constexpr uint32_t kUndoCommand = FOUR_CHAR_CODE("undo");
constexpr uint32_t kRedoCommand = FOUR_CHAR_CODE("redo");

void ShowCommand(uint32_t command, bool enabled, const std::string& text)
{
    SetMenuCommandText(nullptr, command, "&" + text);
    if (enabled)
        EnableMenuCommand(nullptr, command);
    else
        DisableMenuCommand(nullptr, command);
}
} // namespace

// The document's notification refreshes the windows; the title follows after the command.
void UndoLastEdit()
{
    if (gDocument)
        UndoEdit(*gDocument);
}

void RedoLastEdit()
{
    if (gDocument)
        RedoEdit(*gDocument);
}

void UpdateEditCommands()
{
    if (!gDocument) {
        DisableMenuCommand(nullptr, kUndoCommand);
        DisableMenuCommand(nullptr, kRedoCommand);
        return;
    }
    const Wording words = ProgramWords();
    ShowCommand(kUndoCommand, CanUndo(*gDocument), UndoCommandText(*gDocument, words));
    ShowCommand(kRedoCommand, CanRedo(*gDocument), RedoCommandText(*gDocument, words));
}
