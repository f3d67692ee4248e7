/*
 * Translates between the positions of eight choice lists and the enable and lockout bits of one
 * shot mask. Open copies the input mask into a working mask, Position and Select read and change
 * that copy, and Ok stores it back and says whether the shot changed. The inputs have to be filled
 * and Open called before the lists are used, because the working mask starts at zero. The table
 * kElements ties controls to bits; 51P is the exception throughout, with a list one entry shorter.
 */
#include "RecloseShotRules.h"

#include "ElementsIds.h"

namespace
{
// In the order of the dialog's members: the phase elements 50P-1 to 50P-3, the neutral ones, 51P last.
constexpr CRecloseShotRules::CElement kElements[] = {
    {IDC_SHOT_50P1, IDC_SHOT_50P1_CAPTION, 4, 12}, {IDC_SHOT_50P2, IDC_SHOT_50P2_CAPTION, 5, 13},
    {IDC_SHOT_50P3, IDC_SHOT_50P3_CAPTION, 6, 14}, {IDC_SHOT_50N1, IDC_SHOT_50N1_CAPTION, 0, 8},
    {IDC_SHOT_50N2, IDC_SHOT_50N2_CAPTION, 1, 9},  {IDC_SHOT_50N3, IDC_SHOT_50N3_CAPTION, 2, 10},
    {IDC_SHOT_51N, IDC_SHOT_51N_CAPTION, 3, 11},   {IDC_SHOT_51P, IDC_SHOT_51P_CAPTION, 7, 15},
};
constexpr int k51PEnableBit = 7;

constexpr int32_t Bit(int nBit)
{
    return int32_t{1} << nBit;
}
} // namespace

std::span<const CRecloseShotRules::CElement> CRecloseShotRules::Elements()
{
    return kElements;
}

// Matches a list or its caption. The pointer goes into the static table and stays valid; an
// unknown control gives nullptr, which callers must test.
const CRecloseShotRules::CElement* CRecloseShotRules::Find(int nControl)
{
    for (const CElement& element : kElements)
        if (element.m_nCombo == nControl || element.m_nCaption == nControl)
            return &element;
    return nullptr;
}

void CRecloseShotRules::Open()
{
    m_bChanged = 0;
    m_nWorkMask = m_nMask & kMaskBits;
    if (m_bSpecialFirmware)
        m_nWorkMask |= Bit(k51PEnableBit);
}

std::vector<std::string> CRecloseShotRules::Texts(int nCombo) const
{
    // kLockout is index 2, so three texts are needed; with fewer the list stays empty instead of
    // being read past its end.
    if (m_choices.size() <= kLockout)
        return {};
    if (nCombo == IDC_SHOT_51P)
        return {m_choices[kEnable], m_choices[kLockout]};
    return {m_choices[kDisable], m_choices[kEnable], m_choices[kLockout]};
}

int CRecloseShotRules::Position(int nCombo) const
{
    const CElement* pElement = Find(nCombo);
    if (!pElement)
        return 0;
    const bool bLockout = (m_nWorkMask & Bit(pElement->m_nLockoutBit)) != 0;
    // 51P is placed by its lockout bit alone, since its list has no entry for off.
    if (nCombo == IDC_SHOT_51P)
        return bLockout ? 1 : 0;
    // A lockout bit without its enable bit is read as off.
    if (!(m_nWorkMask & Bit(pElement->m_nEnableBit)))
        return kDisable;
    return bLockout ? kLockout : kEnable;
}

void CRecloseShotRules::Select(int nCombo, int nPosition)
{
    const CElement* pElement = Find(nCombo);
    if (!pElement || nPosition < 0)
        return;
    // This is the raw list position: for 51P a 0 means "Enable". Choosing the entry already shown
    // still counts as a change.
    m_nLastChoice = nPosition;
    m_bChanged = 1;
    // 51P's list has no "Disable": its positions are "Enable" and "Lockout".
    const int nChoice = nCombo == IDC_SHOT_51P ? nPosition + 1 : nPosition;
    const int32_t lEnable = Bit(pElement->m_nEnableBit), lLockout = Bit(pElement->m_nLockoutBit);
    // Both bits are cleared first so that going down from "Lockout" leaves nothing behind: 50P-1
    // (bits 4 and 12) goes from 0x1010 to 0x0010 on "Enable".
    m_nWorkMask &= ~(lEnable | lLockout);
    if (nChoice >= kEnable)
        m_nWorkMask |= lEnable;
    if (nChoice >= kLockout)
        m_nWorkMask |= lLockout;
}

bool CRecloseShotRules::Enabled(int nControl) const
{
    switch (nControl)
    {
    case IDC_SHOT_51N:
    case IDC_SHOT_51N_CAPTION:
        return m_b51NEnabled != 0;
    case IDC_SHOT_50N1:
    case IDC_SHOT_50N1_CAPTION:
        return m_b51NEnabled && m_b50N1Enabled;
    case IDC_SHOT_50N2:
    case IDC_SHOT_50N2_CAPTION:
        return m_b51NEnabled && m_b50N2Enabled;
    case IDC_SHOT_50N3:
    case IDC_SHOT_50N3_CAPTION:
        return m_b51NEnabled && m_b50N3Enabled;
    case IDC_SHOT_50P1:
    case IDC_SHOT_50P1_CAPTION:
        return m_b50P1Enabled != 0;
    case IDC_SHOT_50P2:
    case IDC_SHOT_50P2_CAPTION:
        return m_b50P2Enabled != 0;
    case IDC_SHOT_50P3:
    case IDC_SHOT_50P3_CAPTION:
        return m_b50P3Enabled != 0;
    case IDC_SHOT_51P:
    case IDC_SHOT_51P_CAPTION:
        return m_bSpecialFirmware != 0;
    default:
        return true;
    }
}

bool CRecloseShotRules::Ok()
{
    // Saved before the overwrite for the comparison below: 0x0010 opened with the special firmware
    // becomes 0x0090, so the result is true without a choice.
    const int32_t nOpened = m_nMask;
    m_nMask = m_nWorkMask & kMaskBits;
    // The special firmware's 51P bit and the cut to 16 bits reach the group as well: the shot has changed then,
    // even when the user chose nothing.
    return m_bChanged != 0 || m_nMask != nOpened;
}
