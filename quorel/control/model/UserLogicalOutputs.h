#pragma once

#include <string>
#include <vector>

class CEnergizeOutputContacts;
class CPgmLogIO;
class CUserLogicalIO;

// The rules of the "Set/Clear ULO's" dialog (SetClrULO): the relay's 16 user logical outputs, each with its name,
// its state and a choice to energize it, de-energize it or leave it alone, sent as one reset command. ULO1 to
// ULO9 are reset-table positions 20 to 28 and logical outputs 69 to 77; ULO10 to ULO16 positions 48 to 54 and
// outputs 152 to 158, which the relay has from firmware 5.2 (not on relay type 1 nor with special firmware).
class CUserLogicalOutputs
{
public:
    static constexpr int kUlos = 16;
    // The drop-down choices, in list order.
    static constexpr const char* kChoices[] = {"  Normal", "  Energize", "  De-Energize"};
    enum EChoice : int
    {
        kNormal = 0,
        kEnergize = 1,
        kDeEnergize = 2,
    };

    static constexpr const char* kNamesFailed = "Get User Logical Output Names Failed!";
    static constexpr const char* kStatusFailed = "Get Logical I/O Status Failed!";
    static constexpr const char* kSendFailed = "Send of Set/Reset Output Contacts Command Failed!";

    CUserLogicalOutputs(int nRelayType, float fFirmware, bool bSpecialFirmware);

    static int ResetPosition(int nUlo);
    static int StatusOutput(int nUlo);
    // Whether the relay's names are read (relay types above 1 with firmware above 1.79).
    bool ReadsNames() const;
    // Whether ULO10 to ULO16 can be chosen, and whether their lamps show.
    bool OffersUlo10To16() const;
    bool ShowsUlo10To16Lamps() const;
    bool IsOffered(int nUlo) const { return nUlo < 9 || OffersUlo10To16(); }
    bool HasLamp(int nUlo) const { return nUlo < 9 || ShowsUlo10To16Lamps(); }

    // "ULO 1:  " to "ULO 9:  ", "ULO10:  " to "ULO16:  ", each followed by the ULO's name.
    static std::string Label(int nUlo, const CUserLogicalIO& names);
    // The state a ULO's lamp shows (0 or 1).
    static int State(int nUlo, const CPgmLogIO& status);
    // Clears the states of the ULOs before a read.
    static void ClearStates(CPgmLogIO& status);

    // The reset command of the choices (one per ULO, EChoice): the bytes the ULOs use are rebuilt, energize
    // selects and sets the action bit, de-energize selects only, normal adds nothing.
    static void Prepare(CEnergizeOutputContacts& contacts, const std::vector<int>& choices);

private:
    int m_nRelayType;
    float m_fFirmware;
    bool m_bSpecialFirmware;
};
