#pragma once

#include "StatusColumns.h"

#include <cstdint>
#include <string>
#include <vector>

class CPgmLogIO;

// What the "Logical Input Status" window shows: one lamp per logical input of the relay (enabled or not), named
// from the logical input name table. How many there are depends on the relay type and firmware; the KZR4300X
// family shows 29 inputs under the names of the table entries it has.
class CLogicalInputList
{
public:
    static constexpr int kTemplate = 257;
    static constexpr int kMostEntries = 73;

    CLogicalInputList(int nRelayType, float fFirmware, bool bSpecialFirmware);

    // N: 29 on relay types 6 to 8; else with the extended list (firmware 4.1 or more, type above 1, no special
    // firmware) 73 from firmware 5.39, 70 from 5.2, 62 below; 44 otherwise.
    int Entries() const { return m_nEntries; }
    bool IsKzr4300X() const { return m_bKzr4300X; }
    bool IsExtendedList() const { return m_bExtendedList; }

    // The name of entry e; the KZR4300X family's entries take table entries 0 to 20, 32 to 35, 38 and 41 to 43.
    std::string Name(int nEntry) const;
    std::vector<std::string> Names() const;
    // The states of the entries as the status read left them: entry e is the record's logical input e.
    std::vector<uint32_t> States(const CPgmLogIO& status) const;
    CStatusColumns Columns() const;

    // Tested on the entry index with the relay type of the moment: "ARCI", "TARC", "EXTBFI" and "BFI" on type 1,
    // "SEF (IO>)" on types other than 3 and 4, entry 24 on type 6, the synchronism-check entries 39 and 40 on
    // types other than 5.
    static bool IsUnavailable(int nRelayType, int nEntry);

private:
    bool m_bKzr4300X;
    bool m_bExtendedList;
    float m_fFirmware;
    int m_nEntries;
};
