#include "PgmMapEditors.h"

#include <array>
#include <cstddef>

namespace
{
std::array<CPgmMapEditorRunner, 3>& PgmMapEditorRunners()
{
    static std::array<CPgmMapEditorRunner, 3> runners{};
    return runners;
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
