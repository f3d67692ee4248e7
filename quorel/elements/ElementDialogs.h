#pragma once

// Connects the element dialogs to the group pages of the settings sheet (SetElementDialogMaker): one row a
// dialog in ElementDialogs.cpp; also the power-quality unit dialogs and the programmable map editors of the
// Programmable I/O page. Called once by the program at start, and by tests that open the pages.
void ConnectElementDialogs();
