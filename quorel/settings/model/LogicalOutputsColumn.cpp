/*
 * Keeps the logical output codes and their names in two parallel arrays while the user edits them.
 * Open fills both from the record, Choose replaces one row's pair, and WriteBack copies the codes
 * of the shown rows out again.
 */
#include "LogicalOutputsColumn.h"

#include "quorel/records/PgmOutputs.h"

CLogicalOutputsColumn::CLogicalOutputsColumn(const CLogicalProfile& profile)
    : m_functions(CLogicalFunctionList::Outputs(profile)), m_nRelayType(profile.m_nRelayType),
      m_nRows(profile.m_nRelayType < kKzr6100X ? 32 : 31)
{
}

void CLogicalOutputsColumn::Open(const CPgmOutputs& record)
{
    // Loads 32 rows even when only 31 are shown, so Code and NameText also hold the last row's
    // value.
    for (int nRow = 0; nRow < kMaxRows; ++nRow)
    {
        m_anCode[static_cast<size_t>(nRow)] = record.m_anOutputIndex[nRow];
        m_astrName[static_cast<size_t>(nRow)] = m_functions.NameOf(record.m_anOutputIndex[nRow]);
    }
    m_bChanged = false;
}

bool CLogicalOutputsColumn::IsClickable(int nRow) const
{
    if (nRow <= 0 || nRow >= m_nRows)
        return false;
    return !(nRow == 1 && m_nRelayType == kKzr6100);
}

void CLogicalOutputsColumn::Choose(int nRow, const std::string& entryText)
{
    // nRow must be 0 to 31; IsClickable is the test for rows the user may change.
    const std::string name = CLogicalFunctionList::NameOfChoice(entryText);
    m_astrName[static_cast<size_t>(nRow)] = name;
    m_anCode[static_cast<size_t>(nRow)] = m_functions.CodeOf(name);
    m_bChanged = true;
}

void CLogicalOutputsColumn::WriteBack(CPgmOutputs& record) const
{
    for (int nRow = 0; nRow < m_nRows; ++nRow)
        record.m_anOutputIndex[nRow] = m_anCode[static_cast<size_t>(nRow)];
}
