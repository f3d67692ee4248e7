#include "QuorelView.h"

#include "resources/quorel/Resource.h"

#include "platform/CmdUI.h"
#include "platform/CommandMap.h"

namespace
{
constexpr int kKzrCommands[] = {
    ID_FILE_EXPORT_LOAD_PROFILE,
    ID_FILE_EXPORT_LOAD_PROFILE_ALL,
    ID_FILE_EXPORT_OSCILLOGRAPHICS,
    ID_FILE_EXPORT_PROGRAM_CURVES,
    ID_FILE_IMPORT_PROGRAM_CURVES,
    ID_FILE_OSC_ANALYSIS_TOOL,
    ID_FILE_TIDELOOK,
    ID_FILE_PLOTMERE,
    ID_FILE_DARVEX,
    ID_EDIT_COPY,
    ID_EDIT_PASTE,
    ID_MONITORING_LOAD,
    ID_MONITORING_DEMAND,
    ID_MONITORING_MAXMIN_DEMAND,
    ID_MONITORING_PHYSICAL_IO,
    ID_MONITORING_LOGICAL_INPUTS,
    ID_MONITORING_LOGICAL_OUTPUTS,
    ID_MONITORING_OSC_ACQUISITION,
    ID_SETTINGS_SETTINGS,
    ID_SETTINGS_CLOCK,
    ID_CONTROL_BREAKER_TRIP,
    ID_CONTROL_BREAKER_CLOSE,
    ID_CONTROL_FORCE_PHYSICAL_INPUTS,
    ID_CONTROL_FORCE_LOGICAL_INPUTS,
    ID_CONTROL_FORCE_PHYSICAL_OUTPUTS,
    ID_CONTROL_PULSE_OUTPUTS,
    ID_CONTROL_SET_CLEAR_ULOS,
    ID_CONTROL_RESET_TARGETS,
    ID_CONTROL_SEALED_IN_ALARMS,
    ID_CONTROL_RESET_MAXMIN_DEMAND,
    ID_CONTROL_OSC_START,
    ID_CONTROL_OSC_STOP,
    ID_HISTORY_HISTORY,
    ID_COMM_TERMINAL,
    ID_VYR_COMM_TERMINAL,
    ID_HELP_UNIT_INFORMATION,
};
} // namespace

std::span<const int> CQuorelView::KzrCommands()
{
    return kKzrCommands;
}

CQuorelView::CQuorelView(CQuorelDoc& doc, QWidget* parent) : QWidget(parent), m_doc(doc)
{
    setObjectName("QuorelView");
}

void CQuorelView::OnUpdateNotYetAvailable(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(false);
}

void CQuorelView::OnUpdateNormalView(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bNormalView == 1 ? 1 : 0);
}

void CQuorelView::OnUpdateCompareView(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bNormalView == 0 ? 1 : 0);
}

const CCommandMapBase* CQuorelView::GetCommandMap() const
{
    using Map = CCommandMap<CQuorelView>;
    static const Map map = [this]
    {
        std::vector<Map::CEntry> entries = {
            Map::Command(ID_VIEW_NORMAL, &CQuorelView::OnNormalView),
            Map::Update(ID_VIEW_NORMAL, &CQuorelView::OnUpdateNormalView),
            Map::Command(ID_VIEW_COMPARE, &CQuorelView::OnCompareView),
            Map::Update(ID_VIEW_COMPARE, &CQuorelView::OnUpdateCompareView),
        };
        for (int nID : kKzrCommands)
        {
            entries.push_back(Map::Update(nID, &CQuorelView::OnUpdateNotYetAvailable));
        }
        return Map(CCmdTarget::GetCommandMap(), entries);
    }();
    return &map;
}
