#pragma once

#include "quorel/records/LogicalFunctions.h"

#include <array>
#include <string>

class CPgmOutputs;

// The rules of the logical outputs column of the programmable output maps: one row per map row (32 on the
// KZR6100, 31 on the later models, whose 32nd function is neither shown nor rewritten) with the name of its
// function, which rows the user may change (never row 0, TRIP; on the KZR6100 not row 1, CLOSE, either), a chosen
// function, and the codes that go back into the record. A row the user leaves alone keeps the code it was read
// with, also one the relay's lookup cannot name.
class CLogicalOutputsColumn
{
public:
    static constexpr int kMaxRows = 32;

    explicit CLogicalOutputsColumn(const CLogicalProfile& profile);

    int RowCount() const { return m_nRows; }
    void Open(const CPgmOutputs& record);

    // "----" for 255 and above, the entry of the relay type's table, "?" for a code beyond the table.
    std::string NameText(int nRow) const { return m_astrName[static_cast<size_t>(nRow)]; }
    bool IsClickable(int nRow) const;
    // The user chose the chooser entry text for a row: the row shows its name and holds its code.
    void Choose(int nRow, const std::string& entryText);

    int Code(int nRow) const { return m_anCode[static_cast<size_t>(nRow)]; }
    bool IsChanged() const { return m_bChanged; }
    const CLogicalFunctionList& Functions() const { return m_functions; }

    // Puts the shown rows' codes into the record.
    void WriteBack(CPgmOutputs& record) const;

private:
    CLogicalFunctionList m_functions;
    int m_nRelayType;
    int m_nRows;
    std::array<int, kMaxRows> m_anCode{};
    std::array<std::string, kMaxRows> m_astrName;
    bool m_bChanged = false;
};
