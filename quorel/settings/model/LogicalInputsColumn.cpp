/*
 * Holds a working copy of the rows' function codes and AND bits. Open loads it from the record,
 * ToggleLogic and Choose change it and mark it changed, and the record itself is untouched until
 * WriteBack.
 */
#include "LogicalInputsColumn.h"

#include "quorel/records/PgmInputs.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"

CLogicalInputsColumn::CLogicalInputsColumn(const CLogicalProfile& profile)
    : m_functions(CLogicalFunctionList::Inputs(profile, ELogicalInputUse::kInputMap))
{
}

void CLogicalInputsColumn::Open(const CPgmInputs& record)
{
    m_dwAnd = record.m_dwInputSense;
    for (int nRow = 0; nRow < kRows; ++nRow)
    {
        // The map word holds the code in its low byte on the relay; a larger value is shown as unknown and kept.
        const uint32_t dwCode = record.m_adwInputMaskB[nRow];
        // A word of 300 becomes -1, which WriteBack skips, so the record still holds 300
        // afterwards.
        m_anCode[static_cast<size_t>(nRow)] = dwCode <= 255 ? static_cast<int>(dwCode) : -1;
        m_astrName[static_cast<size_t>(nRow)] = m_functions.NameOf(m_anCode[static_cast<size_t>(nRow)]);
    }
    m_bChanged = false;
}

std::string CLogicalInputsColumn::NameText(int nRow) const
{
    return m_astrName[static_cast<size_t>(nRow)];
}

std::string CLogicalInputsColumn::LogicText(int nRow) const
{
    return LoadString(IsAnd(nRow) ? IDS_LOGIC_AND : IDS_LOGIC_OR);
}

void CLogicalInputsColumn::ToggleLogic(int nRow)
{
    // Flips the row's bit alone: row 3 toggles mask 8.
    m_dwAnd ^= 1u << nRow;
    m_bChanged = true;
}

void CLogicalInputsColumn::Choose(int nRow, const std::string& entryText)
{
    const std::string name = CLogicalFunctionList::NameOfChoice(entryText);
    m_astrName[static_cast<size_t>(nRow)] = name;
    m_anCode[static_cast<size_t>(nRow)] = m_functions.CodeOf(name);
    m_bChanged = true;
}

// The changed flag is left as it is; only Open clears it.
void CLogicalInputsColumn::WriteBack(CPgmInputs& record) const
{
    for (int nRow = 0; nRow < kRows; ++nRow)
        if (m_anCode[static_cast<size_t>(nRow)] >= 0)
            record.m_adwInputMaskB[nRow] = static_cast<uint32_t>(m_anCode[static_cast<size_t>(nRow)]);
    // The bits above the 29 rows stay as they were.
    constexpr uint32_t kRowBits = (1u << kRows) - 1;
    // With 0xE0000001 in the record and only row 1 set to AND, the result is 0xE0000002.
    record.m_dwInputSense = (record.m_dwInputSense & ~kRowBits) | (m_dwAnd & kRowBits);
}
