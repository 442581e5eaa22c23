// Where the menu area's texts stand: rows and columns of the menu window's
// interior (screen rows 21 to 23, columns 1 to 78).
#pragma once

namespace quillora {

// The main menu: its label, then the commands on two rows.
inline constexpr int MainMenuRow = 0;
inline constexpr int MainMenuSecondRow = 1;
inline constexpr int MainMenuLabelCol = 2;
inline constexpr int MainMenuCommandsCol = 15;

// The row with the mode, the free memory and the status fields.
inline constexpr int StatusRow = 2;
inline constexpr int ModeCol = 2;
inline constexpr int FreeMemoryCol = 30;
// The status fields begin at StatusCol. Where they would run past the
// frame, the blanks between them close up to one, and a longer line moves
// left, as far as StatusRoomCol: the free-memory figure before it ends
// sooner even for the largest pool.
inline constexpr int StatusCol = 51;
inline constexpr int StatusRoomCol = 46;

// Where a prompt or a message of the commands begins.
inline constexpr int PromptRow = 1;
inline constexpr int PromptCol = 10;

// Where a notice starts on its row.
inline constexpr int NoticeRow = 1;
inline constexpr int NoticeColumn = 2;

// The out-of-memory message, alone in the menu area.
inline constexpr int MemoryMessageRow = 0;

}  // namespace quillora
