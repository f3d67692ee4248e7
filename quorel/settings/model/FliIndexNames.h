#pragma once

#include "quorel/records/LogicalFunctions.h"

#include <string>

class CFli;

// The rules of the FLI Index && User Names page: what each of the 32 rows shows of the forced-logical-input
// record, which rows the relay has, and how a chosen function and a typed name go into the record.
class CFliIndexNames
{
public:
    static constexpr int kRows = 32;
    static constexpr int kTypedNameLength = 8; // the relay keeps 8 characters of a name
    static constexpr int kStoredNameLength = 20;

    explicit CFliIndexNames(const CLogicalProfile& profile);

    // The functions the page's chooser offers, and the lookup of a chosen name.
    const CLogicalFunctionList& Functions() const { return m_functions; }
    // Whether row nRow (0-based) shows its function field and name edit: the KZR4300X family has 29 forced
    // logical inputs, the other relays 32.
    bool HasRow(int nRow) const { return nRow < m_nRows; }

    // The function field of a row: "----" for 255, the input name of the code, "?" for a code that has no name
    // (kept as it is until the user chooses another function).
    std::string FunctionText(const CFli& fli, int nRow) const;
    // The name edit of a row: the stored name up to its first "(", without trailing blanks.
    static std::string NameText(const CFli& fli, int nRow);

    // The code a chosen name is stored as: 255 for "----" and for a name the relay cannot store.
    int CodeOfChoice(const std::string& name) const { return m_functions.CodeOf(name); }
    // Stores the first 20 characters of a typed name in row nRow.
    static void StoreName(CFli& fli, int nRow, const std::string& typed);

private:
    CLogicalFunctionList m_functions;
    int m_nRows;
};
