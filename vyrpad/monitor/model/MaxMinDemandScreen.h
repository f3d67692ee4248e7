#pragma once

#include "MonitorScreen.h"

#include "vyrpad/records/VyrPeakData.h"

namespace vyr
{
class IVyrMonitorRelay;

// What "Max/Min Demand Values" (250) shows: for each current, and on relays with voltage inputs for each power, the
// maximum and minimum demand with the date and time of each.
class CMaxMinDemandScreen
{
public:
    static constexpr int kRows = 12; // IA .. IN, kW-A .. kW-3P, kVar-A .. kVar-3P
    // The first control of each column (maximum value, date, time, minimum value, date, time); row r adds r.
    static constexpr int kColumnIds[6] = {2386, 2400, 2420, 2440, 2460, 2480};

    explicit CMaxMinDemandScreen(CTextSource texts) : m_texts(std::move(texts)) {}

    void Initialize(IVyrMonitorRelay& relay);
    void Refresh(IVyrMonitorRelay& relay);
    const CMonitorScreen& Screen() const { return m_screen; }

    CVyrPeakData m_peaks;

private:
    void EnableRow(int nRow, bool bEnable, bool bBlank);
    void ShowRow(int nRow, const CVyrPeakData::CEntry& max, const CVyrPeakData::CEntry& min);

    CTextSource m_texts;
    CMonitorScreen m_screen;
    bool m_bThreeWindings = false;
    bool m_bVoltageInputs = false;
    int m_nRelayType = 0;
};
} // namespace vyr
