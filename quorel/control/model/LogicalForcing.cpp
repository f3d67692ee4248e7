/*
 * Converts between the forcing record, the logical I/O status and the cells of the dialog's list.
 * ControlText and LetterOfChoice undo each other for the three choices, and both fall back to not
 * forced for anything they do not recognise. Only the row limit and the shortened user name depend
 * on the relay type.
 */
#include "LogicalForcing.h"

#include "quorel/records/LogicalInputNames.h"
#include "quorel/records/PgmLogIO.h"
#include "quorel/records/PgmLogInput.h"
#include "quorel/records/RelayType.h"

namespace
{
constexpr int kStatusInputs = 128;

bool IsKzr4300XType(int nRelayType)
{
    return nRelayType >= kKzr4300X && nRelayType <= kKzr4300XSEV;
}
} // namespace

int CLogicalForcing::Limit() const
{
    return IsKzr4300XType(m_nRelayType) ? 29 : CPgmLogInput::kInputs;
}

std::string CLogicalForcing::FliText(int nFli)
{
    return "FLI" + std::to_string(nFli + 1);
}

std::string CLogicalForcing::LogicalText(int32_t nIndex)
{
    if (nIndex < 0 || nIndex >= kLogicalInputNames)
        return "----";
    return g_LogicalInputNames[nIndex];
}

std::string CLogicalForcing::NameText(const char* pszName) const
{
    std::string name(pszName ? pszName : "");
    // Without a "(" find returns npos and substr keeps the whole name. On the KZR4300X types "PH
    // TRIP (A)" becomes "PH TRIP " here and "PH" after the next cut.
    name = name.substr(0, name.find('('));
    if (IsKzr4300XType(m_nRelayType))
        name = name.substr(0, name.find(' '));
    return name;
}

int CLogicalForcing::StatusOf(int32_t nIndex, const CPgmLogIO& status)
{
    if (nIndex < 0 || nIndex >= kStatusInputs)
        return 0;
    // The inputs' flags start at kGroup2Flags, and any nonzero flag counts as on.
    return status.m_alStatus[CPgmLogIO::kGroup2Flags + nIndex] != 0 ? 1 : 0;
}

int CLogicalForcing::StatusImage(bool bForced, int nStatus)
{
    if (bForced)
        return nStatus ? kImageForcedOn : kImageForcedOff;
    return nStatus ? kImageOn : kImageOff;
}

const char* CLogicalForcing::ControlText(char chLetter)
{
    if (chLetter == CPgmLogInput::kForcedOn)
        return kChoices[1];
    if (chLetter == CPgmLogInput::kForcedOff)
        return kChoices[2];
    return kChoices[0];
}

char CLogicalForcing::LetterOfChoice(const std::string& text)
{
    // The whole text is compared, case included, so "enable" would give not forced.
    if (text == kChoices[1])
        return CPgmLogInput::kForcedOn;
    if (text == kChoices[2])
        return CPgmLogInput::kForcedOff;
    return CPgmLogInput::kNotForced;
}

// Resets all kInputs entries whatever the relay type, so those past Limit keep no old forcing
// either.
void CLogicalForcing::Clear(CPgmLogInput& record)
{
    record.m_dwForcedMask = 0;
    record.m_dwStateMask = 0;
    for (int k = 0; k < CPgmLogInput::kInputs; ++k)
    {
        record.m_anForceFlag[k] = CPgmLogInput::kNotForcedFlag;
        record.m_achForceCode[k] = CPgmLogInput::kNotForced;
    }
}
