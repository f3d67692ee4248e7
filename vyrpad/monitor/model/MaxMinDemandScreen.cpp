/*
 * Shows the peak demand record as a grid of twelve rows by six columns, where a control's id is
 * its column's first id plus the row. Initialize disables the power rows when the relay has no
 * voltage inputs, sets the colours and refreshes. Each Refresh reads the record while connected,
 * sets the state of the per-phase power rows from the mode word, and only then writes the rows
 * that apply. Off line the last record is shown again.
 */
#include "MaxMinDemandScreen.h"

#include "MeteringHeading.h"
#include "vyrpad/link/MonitorRelay.h"

#include "resources/vyrpad/Resource.h"

#include <cstring>
#include <string>

namespace vyr
{
namespace
{
// The label of a power row (the current rows' labels are fixed).
int RowLabelId(int nRow)
{
    // Valid from row 4 on: row 4 gives 2378 and row 11 gives 2385.
    return 2378 + (nRow - 4);
}

// The three-phase rows stay on with delta-connected transformers.
bool IsThreePhaseRow(int nRow)
{
    return nRow == 7 || nRow == 11;
}

// A time-stamp text of the relay, up to its terminator and within its field.
template <size_t N> std::string FieldText(const char (&field)[N])
{
    // The length is capped at N, so a field filled to its last character without a terminator is
    // not read past its end.
    return std::string(field, strnlen(field, N));
}
} // namespace

void CMaxMinDemandScreen::EnableRow(int nRow, bool bEnable, bool bBlank)
{
    m_screen.Enable(RowLabelId(nRow), bEnable);
    for (int nColumn : kColumnIds)
    {
        m_screen.Enable(nColumn + nRow, bEnable);
        // Blanking clears the six cells but leaves the label's text, which only greys.
        if (bBlank)
            m_screen.SetText(nColumn + nRow, "      ");
    }
}

void CMaxMinDemandScreen::Initialize(IVyrMonitorRelay& relay)
{
    m_bThreeWindings = relay.HasThreeWindings();
    m_bVoltageInputs = relay.HasVoltageInputs();
    m_nRelayType = relay.GetRelayType();
    m_peaks.Initialize();
    if (!m_bVoltageInputs)
        for (int nRow = 4; nRow < kRows; ++nRow)
            EnableRow(nRow, false, false);
    for (int nRow = 0; nRow < 4; ++nRow)
    {
        // Columns 0 and 3 hold the maximum and minimum values; dates and times keep the default
        // colour.
        m_screen.SetColor(kColumnIds[0] + nRow, EMeterColor::kAmperes);
        m_screen.SetColor(kColumnIds[3] + nRow, EMeterColor::kAmperes);
    }
    if (m_bVoltageInputs)
        for (int nRow = 4; nRow < kRows; ++nRow)
        {
            m_screen.SetColor(kColumnIds[0] + nRow, EMeterColor::kPower);
            m_screen.SetColor(kColumnIds[3] + nRow, EMeterColor::kPower);
        }
    Refresh(relay);
}

void CMaxMinDemandScreen::ShowRow(int nRow, const CVyrPeakData::CEntry& max, const CVyrPeakData::CEntry& min)
{
    m_screen.SetText(kColumnIds[0] + nRow, FormatValue("%ld  ", static_cast<long>(max.m_lValue)));
    m_screen.SetText(kColumnIds[1] + nRow, FieldText(max.m_szDate) + "  ");
    m_screen.SetText(kColumnIds[2] + nRow, FieldText(max.m_szTime) + "  ");
    m_screen.SetText(kColumnIds[3] + nRow, FormatValue("%ld  ", static_cast<long>(min.m_lValue)));
    m_screen.SetText(kColumnIds[4] + nRow, FieldText(min.m_szDate) + "  ");
    m_screen.SetText(kColumnIds[5] + nRow, FieldText(min.m_szTime) + "  ");
}

void CMaxMinDemandScreen::Refresh(IVyrMonitorRelay& relay)
{
    const bool bConnected = relay.IsConnected();
    if (bConnected)
    {
        // Set before the call, so the record carries the relay type into each read.
        m_peaks.m_nRelayType = m_nRelayType;
        relay.GetVyrPeakVals(&m_peaks);
    }
    // The minima's mode word is the one that names the metering winding.
    const int32_t nModeWord = m_peaks.m_nMinModeWord;
    const bool bDelta = IsDeltaConnected(nModeWord);
    m_screen.SetText(IDC_METER_HEADING, FormatHeading(m_texts, IDS_HEADING_WINDING,
                                                      MeteringWinding(nModeWord, bConnected, m_bThreeWindings)));
    // Also enables the rows again once the delta bit clears.
    if (m_bVoltageInputs)
        for (int nRow = 4; nRow < kRows; ++nRow)
            if (!IsThreePhaseRow(nRow))
                EnableRow(nRow, !bDelta, bDelta);
    for (int nRow = 0; nRow < CVyrPeakData::kCurrents; ++nRow)
        ShowRow(nRow, m_peaks.m_aMaxCurrent[nRow], m_peaks.m_aMinCurrent[nRow]);
    if (!m_bVoltageInputs)
        return;
    // ShowRow writes even to disabled controls, so the per-phase rows must be skipped here with a
    // delta connection or their blanks would be lost. Power 3 is row 7 and power 7 is row 11, the
    // totals that are shown either way.
    for (int i = 0; i < CVyrPeakData::kPowers; ++i)
        if (IsThreePhaseRow(4 + i) || !bDelta)
            ShowRow(4 + i, m_peaks.m_aMaxPower[i], m_peaks.m_aMinPower[i]);
}
} // namespace vyr
