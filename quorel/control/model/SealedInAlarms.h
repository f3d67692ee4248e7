#pragma once

#include <string>
#include <vector>

class CEnergizeOutputContacts;
class CPgmLogIO;
class CUserLogicalIO;

// The rules of the "Sealed In Alarms" dialog (CSealedInAlarmsDlg): the relay's resettable logical outputs (the
// sealed-in alarm outputs and the user logical outputs), one row each with its name, its state and a choice to
// de-energize it. Row r is position r of the relay's reset table and shows logical output T(r).
class CSealedInAlarms
{
public:
    static constexpr const char* kNoChange = "No Change";
    static constexpr const char* kDeEnergize = "De-energize";
    static constexpr const char* kCloseMonitors = "Close Monitoring windows before downloading Sealed In Alarms.";
    static constexpr const char* kSendFailed = "Send of Set/Reset Output Contacts Command Failed!";

    CSealedInAlarms(int nRelayType, float fFirmware, bool bSpecialFirmware);

    // 18 rows on relay types 6 to 8; on types 2 to 5 without special firmware 56 from firmware 5.2, 48 from
    // 5.0, 42 from 4.1; else 41.
    int Rows() const { return m_nRows; }
    bool IsKzr4300X() const { return m_bKzr4300X; }
    // T(r), the logical output of row r; -1 past the rows.
    int OutputOf(int nRow) const;
    // Whether the ULO names are read (relay types 2 to 5 with firmware above 1.79).
    bool ReadsUloNames() const;
    // The row's name: the ULO names for ULO1 to ULO16 on relay types 1 to 5, the output name table otherwise.
    std::string Name(int nRow, const CUserLogicalIO& names) const;
    // The row's state as the status read left it (0 or 1).
    int State(int nRow, const CPgmLogIO& status) const;
    // The column widths' reference (500ths of it): 880 on relay types 6 to 8, 445 from firmware 5.2 without
    // special firmware, else 590. Widths 61, 28 and 53.
    int ReferenceWidth() const;

    // Rows the relay does not have: greyed, and never selected. Relay type 1 rows 35 to 38; types other than 3
    // and 4 row 34; types other than 5 row 40; type 6 row 16.
    static bool IsRowUnavailable(int nRelayType, int nRow);

    // The reset command of the choices (one text per row): the select bytes hold exactly the available rows
    // chosen "De-energize" now, the action bytes are all 0 (de-energize).
    void Prepare(CEnergizeOutputContacts& contacts, int nRelayType, const std::vector<std::string>& choices) const;

private:
    int m_nRelayType;
    bool m_bKzr4300X;
    float m_fFirmware;
    bool m_bSpecialFirmware;
    int m_nRows;
};
