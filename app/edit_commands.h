// Edit > Undo and Redo on the current document, and the two menu items that name what they
// would take back or do again.
#pragma once

// Takes back the current document's last edit; nothing when there is none.
void UndoLastEdit();
// Does again the edit last taken back; nothing when there is none.
void RedoLastEdit();
// The Undo and Redo items: enabled when there is something to take back or do again, and
// named after it ("Undo Delete Payment of March 15").
void UpdateEditCommands();
