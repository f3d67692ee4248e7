/*
 * Decides the heading, texts, colours and enabling of the twelve demand fields. Initialize stores
 * the relay's type and features, sets up the power part to suit them and ends with a first
 * Refresh; it must run first, because Refresh works from those stored features. Each Refresh reads
 * into m_demand, gathers the demands in m_alValue and writes them to the fields that are enabled.
 */
#include "DemandValuesScreen.h"

#include "MeteringHeading.h"
#include "vyrpad/link/MonitorRelay.h"

#include "resources/vyrpad/Resource.h"

#include <algorithm>

namespace vyr
{
namespace
{
// In the order of m_alValue: entries 0 to 3 are the current fields 2356 to 2359, and entries 4 to
// 11 the power fields 2360 to 2367.
constexpr int kValueIds[CDemandValuesScreen::kValues] = {2356, 2357, 2358, 2359, 2360, 2361,
                                                         2362, 2363, 2364, 2365, 2366, 2367};
// The power part: headings, labels and fields.
constexpr int kPowerIds[] = {2368, 2373, 2369, 2370, 2371, 2372, 2374, 2375, 2376,
                             2377, 2360, 2361, 2362, 2363, 2364, 2365, 2366, 2367};
// The per-phase labels and fields that delta-connected transformers leave without meaning.
constexpr int kPerPhaseLabelIds[] = {2369, 2370, 2371, 2374, 2375, 2376};
// 2363 and 2367, the last of each four power fields, are not listed, so they keep their values
// with a delta connection.
constexpr int kPerPhaseFieldIds[] = {2360, 2361, 2362, 2364, 2365, 2366};
} // namespace

void CDemandValuesScreen::Initialize(IVyrMonitorRelay& relay)
{
    m_bThreeWindings = relay.HasThreeWindings();
    m_bVoltageInputs = relay.HasVoltageInputs();
    m_nRelayType = relay.GetRelayType();
    m_demand.Initialize();
    std::fill(std::begin(m_alValue), std::end(m_alValue), 0);
    // Refresh changes the enabling only with voltage inputs, so without them the power part stays
    // grey and the blanks set below are not overwritten.
    if (!m_bVoltageInputs)
        for (int nID : kPowerIds)
            m_screen.Enable(nID, false);
    if (!m_bVoltageInputs)
        for (int nID = 2360; nID <= 2367; ++nID)
            m_screen.SetText(nID, "      ");
    for (int nID = 2356; nID <= 2359; ++nID)
        m_screen.SetColor(nID, EMeterColor::kAmperes);
    if (m_bVoltageInputs)
        for (int nID = 2360; nID <= 2367; ++nID)
            m_screen.SetColor(nID, EMeterColor::kPower);
    Refresh(relay);
}

void CDemandValuesScreen::Refresh(IVyrMonitorRelay& relay)
{
    const bool bConnected = relay.IsConnected();
    // Off line the read is skipped, and the values already in m_demand are shown again.
    if (bConnected)
    {
        // The library reads the power demands only for the models with voltage inputs.
        m_demand.m_nRelayType = m_nRelayType;
        relay.GetVyrDemandVals(&m_demand);
    }
    std::copy(std::begin(m_demand.m_alCurrentDemand), std::end(m_demand.m_alCurrentDemand), m_alValue);
    // The power demands follow the four currents, so the first one lands in entry 4, which belongs
    // to field 2360.
    std::copy(std::begin(m_demand.m_alPowerDemand), std::end(m_demand.m_alPowerDemand), m_alValue + 4);

    const int32_t nModeWord = m_demand.m_nModeWord;
    const bool bDelta = IsDeltaConnected(nModeWord);
    // Relay type 0 has a heading of its own with the fixed number 2; the other types take theirs
    // from the connection and the metering winding.
    if (m_nRelayType == 0)
        m_screen.SetText(IDC_METER_HEADING, FormatHeading(m_texts, IDS_HEADING_METER_DEMAND, 2));
    else
        m_screen.SetText(IDC_METER_HEADING, FormatHeading(m_texts, bDelta ? IDS_HEADING_DELTA : IDS_HEADING_WYE,
                                                          MeteringWinding(nModeWord, bConnected, m_bThreeWindings)));
    // Done on each refresh, since the mode word may change between reads: a return from delta
    // enables the fields again. It must come before the loop that writes the values, which skips
    // disabled fields. With delta, 2360 is blanked here and stays blank, while 2363 still gets
    // entry 7.
    if (m_bVoltageInputs)
    {
        for (int nID : kPerPhaseLabelIds)
            m_screen.Enable(nID, !bDelta);
        for (int nID : kPerPhaseFieldIds)
        {
            m_screen.Enable(nID, !bDelta);
            if (bDelta)
                m_screen.SetText(nID, "      ");
        }
    }
    // The cast is for %ld, which needs a long; int32_t may be another type.
    for (int i = 0; i < kValues; ++i)
        m_screen.SetTextIfEnabled(kValueIds[i], FormatValue("%ld  ", static_cast<long>(m_alValue[i])));
}
} // namespace vyr
