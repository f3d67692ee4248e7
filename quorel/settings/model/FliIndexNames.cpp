/*
 * Translates between the rows of the forced-logical-input record and the texts the page shows. The
 * constructor settles the function list and row count; the row methods index the record directly,
 * so the caller keeps nRow in range.
 */
#include "FliIndexNames.h"

#include "quorel/records/FirmwareRules.h"
#include "quorel/records/Fli.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kRows4300X = 29;
}

CFliIndexNames::CFliIndexNames(const CLogicalProfile& profile)
    : m_functions(CLogicalFunctionList::Inputs(profile, ELogicalInputUse::kForcedInputs)),
      m_nRows(UsesKzr4300XNames(profile.m_nRelayType) ? kRows4300X : kRows)
{
}

std::string CFliIndexNames::FunctionText(const CFli& fli, int nRow) const
{
    return m_functions.NameOf(fli.m_alIndex[nRow]);
}

std::string CFliIndexNames::NameText(const CFli& fli, int nRow)
{
    // The record's name may fill its field without a terminator when it came from a damaged file.
    const char* stored = fli.m_aszName[nRow];
    std::string name(stored, strnlen(stored, CFli::kNameSize));
    // Without a "(" find gives npos and the whole name stays; "PUMP 1 (A)" is cut to "PUMP 1 " and
    // then trimmed to "PUMP 1".
    name = name.substr(0, name.find('('));
    const size_t last = name.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : name.substr(0, last + 1);
}

void CFliIndexNames::StoreName(CFli& fli, int nRow, const std::string& typed)
{
    char(&name)[CFli::kNameSize] = fli.m_aszName[nRow];
    // Clearing first keeps the tail of a longer old name from following a shorter new one.
    std::memset(name, 0, sizeof(name));
    std::memcpy(name, typed.data(), std::min<size_t>(typed.size(), kStoredNameLength));
}
