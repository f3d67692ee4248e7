#pragma once

class CQuorelDoc;
class QWidget;

// The programmable map editors that the "Programmable I/O" page opens: the inputs map editor and the two
// layouts of the outputs map editor. A runner builds its editor on the document, runs it modally and returns
// true when it ended with OK and a change. ConnectPgmMapEditors connects the program's editors; an editor without
// a runner leaves its button disabled.
enum class EPgmMapEditor
{
    kInputs,
    kOutputs,
    kOutputsSoftTimers,
};
using CPgmMapEditorRunner = bool (*)(CQuorelDoc& doc, QWidget* pParentWnd);

void SetPgmMapEditorRunner(EPgmMapEditor editor, CPgmMapEditorRunner runner);
CPgmMapEditorRunner GetPgmMapEditorRunner(EPgmMapEditor editor);
// Connects the inputs map editor and the two layouts of the outputs map editor.
void ConnectPgmMapEditors();
