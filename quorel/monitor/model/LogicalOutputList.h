#pragma once

#include "StatusColumns.h"

#include <cstdint>
#include <string>
#include <vector>

class CPgmLogIO;

// What the "Logical Output Status" window shows: one lamp per logical output of the relay (energized or not),
// named from the logical output name table by output number. Shown entry i is logical output s(i): on the
// KZR4300X family 71 chosen outputs, on firmware 4.14 the outputs 0 to 122 and then output 165 "REMOTE-D",
// otherwise output i.
class CLogicalOutputList
{
public:
    static constexpr int kTemplate = 264;

    CLogicalOutputList(int nRelayType, float fFirmware, bool bSpecialFirmware);

    // N, the relay's logical outputs: 110 with special firmware or relay type 1; else by firmware 177 from 5.39,
    // 166 from 5.29, 165 from 5.2, 152 from 5.0, 124 on 4.14, 123 from 4.1 and 110 below.
    int Outputs() const { return m_nOutputs; }
    // M, the entries shown: 71 on relay types 6 to 8, 124 on 4.14, else N.
    int Entries() const { return m_nEntries; }
    bool IsKzr4300X() const { return m_bKzr4300X; }
    // Firmware whose status read carries the single extra byte of outputs 160 to 167 (above 4.13, below 4.15).
    bool IsFirmware414() const { return m_bFirmware414; }

    // s(i): the output that entry i shows.
    int OutputOf(int nEntry) const;
    std::string Name(int nEntry) const;
    std::vector<std::string> Names() const;
    // The states of the entries: entry i takes the record's logical output s(i).
    std::vector<uint32_t> States(const CPgmLogIO& status) const;
    // The widths with nRowsPerPage rows (R) per page.
    CStatusColumns Columns(int nRowsPerPage) const;

    // Tested on the entry index with the relay of the moment: "BZA" to "32N-2* (I2->*)" (95 to 103) on type 1;
    // the SEF entries 93 and 94 on types other than 3 and 4; 64 and 65 (the SEF entries of the 71-entry list) on
    // type 6; the synchronism-check entries 105 and 106 on types other than 5; "79V" and "RClin" (108, 109) on
    // firmware 3.19 and below.
    static bool IsUnavailable(int nRelayType, float fFirmware, int nEntry);
    // The name cell also greys "C1 Selected" to "C6 Selected" (136 to 141) without the front-panel option; their
    // lamps still follow the relay.
    static bool IsNameUnavailable(int nRelayType, float fFirmware, bool bOciOption, int nEntry);

private:
    bool m_bKzr4300X;
    bool m_bFirmware414;
    bool m_bSpecialFirmware;
    float m_fFirmware;
    int m_nOutputs;
    int m_nEntries;
};
