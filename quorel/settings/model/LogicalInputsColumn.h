#pragma once

#include "quorel/records/LogicalFunctions.h"

#include <array>
#include <cstdint>
#include <string>

class CPgmInputs;

// The rules of the logical inputs column of the programmable input maps: the 29 logical inputs with the name of
// each one's function and whether its sources combine with AND or OR, a toggle of that, a chosen function, and
// the codes and bits that go back into the record. A row the user leaves alone keeps the code it was read with,
// also one the relay's lookup cannot name.
class CLogicalInputsColumn
{
public:
    static constexpr int kRows = 29;

    explicit CLogicalInputsColumn(const CLogicalProfile& profile);

    // Takes the functions and AND/OR bits of the record; nothing is changed yet.
    void Open(const CPgmInputs& record);

    // "----" for 255, the first name table's entry for every relay type, "?" for a code without a name.
    std::string NameText(int nRow) const;
    // The AND text when the row's sources combine with AND, else the OR text.
    std::string LogicText(int nRow) const;

    void ToggleLogic(int nRow);
    // The user chose the chooser entry text for a row: the row shows its name and holds its code.
    void Choose(int nRow, const std::string& entryText);

    int Code(int nRow) const { return m_anCode[static_cast<size_t>(nRow)]; }
    bool IsAnd(int nRow) const { return (m_dwAnd >> nRow) & 1u; }
    bool IsChanged() const { return m_bChanged; }
    // The functions the column's chooser offers (those the input map can store).
    const CLogicalFunctionList& Functions() const { return m_functions; }

    // Puts the rows' codes and AND/OR bits into the record.
    void WriteBack(CPgmInputs& record) const;

private:
    CLogicalFunctionList m_functions;
    std::array<int, kRows> m_anCode{};
    std::array<std::string, kRows> m_astrName;
    uint32_t m_dwAnd = 0;
    bool m_bChanged = false;
};
