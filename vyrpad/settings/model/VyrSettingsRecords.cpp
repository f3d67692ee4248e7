/*
 * Brings the sheet's own records to their defaults and gives them their scale rows, then hands out
 * the settings group that belongs to a page. The programmable outputs are only referenced: they
 * are not initialized here and must outlive this object.
 */
#include "VyrSettingsRecords.h"

#include "SettingsSheetPages.h"
#include "VyrRegisterPages.h"

#include "vyrpad/records/VyrRecordContext.h"

namespace vyr
{
CVyrSettingsRecords::CVyrSettingsRecords(const IVyrRecordContext& context, CVyrPgmOutputs& pgmOutputs)
    : m_pgmOutputs(pgmOutputs)
{
    m_fileVersion.Initialize();
    const std::pair<CVyrSettings*, int> groups[] = {{&m_primary, CVyrSettings::kGroupPrimary},
                                                    {&m_alternate1, CVyrSettings::kGroupAlternate1},
                                                    {&m_alternate2, CVyrSettings::kGroupAlternate2}};
    for (auto [pGroup, nGroup] : groups)
    {
        pGroup->Initialize(nGroup);
        pGroup->SetFlags(context);
        pGroup->SetIndex();
    }
    m_config.Initialize();
    m_config.SetIndex(context);
    m_userLogicalIO.Initialize();
    m_globReg.Initialize();
    m_globReg.SetIndex();
    m_userReg.Initialize();
    m_userReg.SetIndex();
    m_displayMsgs.Initialize();
    m_displayMsgs.SetIndex();
    // Comes after the SetIndex calls of these three records, whose own rows are the program's and
    // would otherwise replace the plug-in's.
    SetVyrRegisterRows(m_globReg, m_displayMsgs, m_userReg);
    m_communication.Initialize();
    m_communication.SetIndex();
    m_pgmInputs.Initialize(context);
    m_alarm.Initialize();
    m_alarm.SetIndex();
    m_counter.ClearCounts();
    m_counter.SetIndex();
    m_fli.Initialize(context);
    m_waveCapture.Initialize();
    m_waveCapture.SetIndex();
}

CVyrSettings& CVyrSettingsRecords::Group(int nPage)
{
    switch (nPage)
    {
    case kTabPrimary:
        return m_primary;
    case kTabAlternate1:
        return m_alternate1;
    // A page that is not a group page lands here too, so the caller must know it has one.
    default:
        return m_alternate2;
    }
}
} // namespace vyr
