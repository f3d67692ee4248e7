/*
 * Keeps one runner function for each kind of map editor, so that an editor can be opened without
 * knowing its dialog class.
 */
#include "PgmMapEditors.h"
#include "PgmInputsDlg.h"
#include "PgmOutputsDlg.h"

#include "platform/ui/UiCodes.h"

#include <array>
#include <cstddef>

namespace
{
std::array<CPgmMapEditorRunner, 3>& PgmMapEditorRunners()
{
    // Zero-initialised, so a kind reads as null until its runner is set. The enum value is the
    // index; a new kind needs a larger array.
    static std::array<CPgmMapEditorRunner, 3> runners{};
    return runners;
}

// The programmable map editors of the Programmable I/O page: built without a parent window, run modally.
template <class TEditor> bool RunPgmMapEditor(CQuorelDoc& doc, QWidget*)
{
    TEditor editor(doc);
    // OK without a change returns false, as does Cancel.
    return editor.DoModal() == IDOK && editor.m_bChanged == 1;
}
} // namespace

void SetPgmMapEditorRunner(EPgmMapEditor editor, CPgmMapEditorRunner runner)
{
    PgmMapEditorRunners()[static_cast<size_t>(editor)] = runner;
}

CPgmMapEditorRunner GetPgmMapEditorRunner(EPgmMapEditor editor)
{
    return PgmMapEditorRunners()[static_cast<size_t>(editor)];
}

void ConnectPgmMapEditors()
{
    SetPgmMapEditorRunner(EPgmMapEditor::kInputs, RunPgmMapEditor<CPgmInputsDlg>);
    SetPgmMapEditorRunner(EPgmMapEditor::kOutputs, RunPgmMapEditor<CPgmOutputsDlg>);
    SetPgmMapEditorRunner(EPgmMapEditor::kOutputsSoftTimers, RunPgmMapEditor<CPgmOutputsSoftTimersDlg>);
}
