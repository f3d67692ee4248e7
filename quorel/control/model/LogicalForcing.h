#pragma once

#include <cstdint>
#include <string>

class CFli;
class CPgmLogInput;
class CPgmLogIO;

// The rules of the "Force Logical Input" dialog (CForceLogicalInputDlg): one row per forced logical input FLI1
// to FLI32 (FLI1 to FLI29 on relay types 6 to 8) with the logical input it drives, its user name, the state of
// that input (and whether it is forced) and the choice "Normal", "Enable" or "Disable" that the download sends.
class CLogicalForcing
{
public:
    static constexpr const char* kChoices[] = {"Normal", "Enable", "Disable"};
    static constexpr const char* kStatusFailed = "Failed to Get Logical I/O Status!";
    static constexpr const char* kReadFailed = "Failed to Get Force Logical Input Settings!";
    static constexpr const char* kSendFailed = "Failed to Send Force Logical Input Settings!";
    // The images of the status cell: not forced off and on, forced off and on.
    enum EImage : int
    {
        kImageOff = 0,
        kImageOn = 1,
        kImageForcedOff = 2,
        kImageForcedOn = 3,
    };

    explicit CLogicalForcing(int nRelayType) : m_nRelayType(nRelayType) {}

    // L: 32 forced logical inputs, 29 on relay types 6 to 8.
    int Limit() const;

    static std::string FliText(int nFli);
    // The logical input an FLI drives, by the main name table for every relay type; "----" for 255 and for a
    // code the table has no name for.
    static std::string LogicalText(int32_t nIndex);
    // The user name up to its first "(" (and on relay types 6 to 8 up to its first blank).
    std::string NameText(const char* pszName) const;
    // The state of the logical input index drives: 0 for 255 and for indexes past the status read's 128 inputs.
    static int StatusOf(int32_t nIndex, const CPgmLogIO& status);
    static int StatusImage(bool bForced, int nStatus);
    // The Control cell of a forcing letter, and the letter of a chosen text (its first character).
    static const char* ControlText(char chLetter);
    static char LetterOfChoice(const std::string& text);

    // A fresh record: every input not forced, nothing masked.
    static void Clear(CPgmLogInput& record);

private:
    int m_nRelayType;
};
