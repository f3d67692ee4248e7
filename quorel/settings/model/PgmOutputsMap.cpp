/*
 * Runs an edit session on the output map: Open copies a record's words, names and timers, the
 * setters change only those copies, and WriteBack puts them into a record. Relay type and layout
 * are fixed at construction and decide how many rows, outputs and timers take part, and through
 * the row count which bit a row owns. WriteBack also gathers the results of the neighbouring
 * editors, the functions column and the feedback and target maps, so their working copies must be
 * up to date before it is called.
 */
#include "PgmOutputsMap.h"

#include "LogicalOutputsColumn.h"
#include "PgmInputsMap.h"
#include "PgmOutputSubMap.h"

#include "quorel/records/BitHelpers.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/records/PgmOutputs.h"
#include "quorel/records/RelayType.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"

namespace
{
// Indexed by output number minus 1. The bits do not simply fall from 7, since Out-4 has bit 3 and
// Out-5 bit 4, so the position cannot be calculated.
constexpr unsigned kPgmOutputsLogicBits[CPgmOutputsMap::kMaxOutputs] = {7, 6, 5, 3, 4, 2, 8, 9};
constexpr float kPgmOutputsTargetsFirmware = 5.1f;
} // namespace

// The row count follows the relay type alone, but eight outputs also need the classic layout: a
// type below kKzr6100X with soft timers has 32 rows and 6 outputs.
CPgmOutputsMap::CPgmOutputsMap(const CLogicalProfile& profile, EPgmOutputsLayout layout)
    : m_profile(profile), m_layout(layout), m_nRows(profile.m_nRelayType < kKzr6100X ? 32 : 31),
      m_nOutputs(layout == EPgmOutputsLayout::kClassic && profile.m_nRelayType < kKzr6100X ? 8 : 6)
{
    m_adwMap.fill(CPgmOutputs::kNoRow);
}

EPgmOutputsLayout CPgmOutputsMap::LayoutFor(float fFirmware, int nRelayType, bool bSpecialFirmware)
{
    return HasOutputSoftTimers(fFirmware, nRelayType, bSpecialFirmware) ? EPgmOutputsLayout::kSoftTimers
                                                                        : EPgmOutputsLayout::kClassic;
}

unsigned CPgmOutputsMap::LogicBit(int nOutput)
{
    return kPgmOutputsLogicBits[nOutput];
}

unsigned CPgmOutputsMap::RowBit(int nRows, int nRow)
{
    // Both layouts end at bit 31: row 31 of 32 maps straight to it, and row 30 of 31 reaches it
    // through the added 1.
    if (nRows >= 32 || nRow == 0)
        return static_cast<unsigned>(nRow);
    return static_cast<unsigned>(nRow + 1);
}

int CPgmOutputsMap::Timers() const
{
    return m_layout == EPgmOutputsLayout::kSoftTimers ? kMaxTimers : m_nOutputs;
}

bool CPgmOutputsMap::FeedbacksShown() const
{
    if (m_layout == EPgmOutputsLayout::kSoftTimers)
        return true;
    return m_profile.m_nRelayType >= kKzr6100X && m_profile.m_nRelayType < kKzr4300X;
}

bool CPgmOutputsMap::TargetsEnabled() const
{
    return m_profile.m_fFirmware >= kPgmOutputsTargetsFirmware && !m_profile.m_bSpecialFirmware &&
           m_profile.m_bOciOption;
}

void CPgmOutputsMap::Open(const CPgmOutputs& record)
{
    // All eight words are copied even when six outputs are shown; WriteBack writes just the shown
    // ones, so the record keeps its words for Out-7 and Out-8.
    for (int c = 0; c < kMaxOutputs; ++c)
        m_adwMap[static_cast<size_t>(c)] = record.m_adwOutputAnd[c];
    m_dwShownLogic = static_cast<uint32_t>(record.m_nOutputOption);
    for (int c = 0; c < kMaxOutputs; ++c)
        m_astrName[static_cast<size_t>(c)] = ShownName(record.m_aszOutputName[c], kNameLength);
    m_astrStartName = m_astrName;
    for (int i = 0; i < kMaxTimers; ++i)
        m_anTimer[static_cast<size_t>(i)] = record.m_anTimer[i];
    m_bChanged = false;
}

CMapGridCells CPgmOutputsMap::Cells() const
{
    CMapGridCells cells(m_nRows, m_nOutputs, 2);
    for (int c = 0; c < m_nOutputs; ++c)
        for (int r = 0; r < m_nRows; ++r)
            cells.SetState(r, c, TestBit(m_adwMap[static_cast<size_t>(c)], RowBit(m_nRows, r)) ? 0 : 1);
    return cells;
}

std::string CPgmOutputsMap::LogicText(int nOutput) const
{
    return LoadString(TestBit(m_dwShownLogic, LogicBit(nOutput)) ? IDS_LOGIC_AND : IDS_LOGIC_OR);
}

void CPgmOutputsMap::ToggleLogic(int nOutput)
{
    m_dwShownLogic ^= 1u << LogicBit(nOutput);
    // Two clicks restore the bit, but the map still counts as changed.
    m_bChanged = true;
}

void CPgmOutputsMap::SetName(int nOutput, const std::string& text)
{
    m_astrName[static_cast<size_t>(nOutput)] = text.substr(0, kNameLength);
}

void CPgmOutputsMap::SetTimer(int nTimer, int32_t lValue)
{
    // The limit is the layout's timer count, not the array size, so the classic layout cannot
    // alter an entry it does not show.
    if (nTimer < 0 || nTimer >= Timers())
        return;
    m_anTimer[static_cast<size_t>(nTimer)] = lValue;
    m_bChanged = true;
}

std::string CPgmOutputsMap::TimerLabel(int nTimer) const
{
    // The string numbers: the Out-1 timer's label alone, then Out-2's to Out-8's in a run; the pickup and
    // dropout timers' runs.
    constexpr unsigned kOut1Timer = 45248, kOut2Timer = 45283, kPickupTimer = 45305, kDropoutTimer = 45313;
    const auto nIndex = static_cast<unsigned>(nTimer);
    if (m_layout == EPgmOutputsLayout::kClassic)
        return LoadString(nIndex == 0 ? kOut1Timer : kOut2Timer + nIndex - 1);
    // Six outputs are shown here, so dropout timers begin at index 6 although the label runs are
    // eight long: index 7 gives 45314, the label for Out-2.
    return LoadString(nIndex < 6 ? kPickupTimer + nIndex : kDropoutTimer + nIndex - 6);
}

void CPgmOutputsMap::WriteBack(CPgmOutputs& record, const CMapGridCells& cells, const CLogicalOutputsColumn& column,
                               const CSubMaps& subMaps)
{
    // Sub-map edits are not examined here; the caller reports them through MarkChanged.
    if (cells.IsChanged() || column.IsChanged() || m_astrName != m_astrStartName)
        m_bChanged = true;
    for (int c = 0; c < m_nOutputs; ++c)
    {
        uint32_t dwWord = CPgmOutputs::kNoRow;
        for (int r = 0; r < m_nRows; ++r)
            if (cells.State(r, c) == 1)
                SetBit(dwWord, RowBit(m_nRows, r), 0);
        record.m_adwOutputAnd[c] = dwWord;
    }
    column.WriteBack(record);

    // The feedbacks' words and their bits of the AND/OR word first, then the outputs' own bits: each changes only
    // the bits it owns.
    if (subMaps.m_pFeedbacks && m_profile.m_nRelayType >= kKzr6100X)
        subMaps.m_pFeedbacks->Store(record);
    // Six outputs own bits 2 to 7 (0xFC), which leaves the feedback bits just stored intact; eight
    // outputs own bits 2 to 9 (0x3FC).
    uint32_t dwOwned = 0;
    for (int c = 0; c < m_nOutputs; ++c)
        dwOwned |= 1u << LogicBit(c);
    record.m_nOutputOption =
        static_cast<int32_t>((static_cast<uint32_t>(record.m_nOutputOption) & ~dwOwned) | (m_dwShownLogic & dwOwned));

    for (int c = 0; c < m_nOutputs; ++c)
        StoreName(record.m_aszOutputName[c], kNameLength, m_astrName[static_cast<size_t>(c)]);
    // In the classic layout with six outputs, entries 6 to 11 of the record keep their values.
    for (int i = 0; i < Timers(); ++i)
        record.m_anTimer[i] = m_anTimer[static_cast<size_t>(i)];

    // The version is written whether or not anything was edited.
    record.m_fFirmware = m_profile.m_fFirmware;
    // A null entry is skipped, and that LED group keeps its words and logic bits in the record.
    if (m_profile.m_fFirmware >= kPgmOutputsTargetsFirmware && m_profile.m_bOciOption)
        for (const COutputSubMap* pTargets : subMaps.m_apTargets)
            if (pTargets)
                pTargets->Store(record);
}
