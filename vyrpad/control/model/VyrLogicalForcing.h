#pragma once

#include "vyrpad/control/model/VyrControlCommands.h"
#include "vyrpad/records/VyrFli.h"
#include "vyrpad/records/VyrPgmLogInput.h"

#include <array>
#include <string>
#include <vector>

namespace vyr
{
class IVyrMonitorRelay;
class IVyrRecordContext;

// The rules of "Force Logical Input" (CVyrForceLogicalInputDlg): the 32 forced logical inputs (FLI), each with
// the logical input it drives, its user name, its status and its forcing, which the user sets to "Normal",
// "Enable" or "Disable" and sends in one command. FLI k sits on row k mod R of column group k div R.
class CVyrLogicalForcing
{
public:
    static constexpr int kFlis = CVyrPgmLogInput::kInputs;
    static constexpr int kGroupColumns = 5;
    static constexpr int kControlColumn = 4;
    static constexpr const char* kChoices[] = {"Normal", "Enable", "Disable"};
    static constexpr const char* kStatusFailed = "Failed to Get Logical I/O Status!";
    static constexpr const char* kReadFailed = "Failed to Get Force Logical Input Settings!";
    static constexpr const char* kSendFailed = "Failed to Send Force Logical Input Settings!";
    static constexpr const char* kNoInput = "----";

    // The columns of a group: heading and width in dialog units.
    struct CColumn
    {
        const char* m_pszHeading;
        int m_nWidth;
    };
    static constexpr CColumn kColumns[kGroupColumns] = {
        {"FLI", 30}, {"Logical", 40}, {"Name", 40}, {"Status", 30}, {"Control", 47}};

    // The FLI record gets its defaults from the relay's record context.
    CVyrLogicalForcing(const IVyrRecordContext& context, int nRelayType);

    // One load (on opening, after a download and on "Refresh"): off line nothing; else the status, on the first
    // load the FLI names and logical-input numbers, and the forcing state (nothing forced when it cannot be read).
    // The messages of the reads that failed, in order; in changed the FLIs whose row must be drawn again.
    std::vector<std::string> Load(IVyrMonitorRelay& relay, std::vector<int>& changed);

    // What the cells show.
    std::string FliText(int nFli) const { return "FLI" + std::to_string(nFli + 1); }
    std::string LogicalText(int nFli) const;
    std::string NameText(int nFli) const;
    // The lamp: forced (mark 'F') 3 when enabled else 2; otherwise 1 when the status is on else 0.
    int StatusImage(int nFli) const;
    // "Enable" for code 'E', "Disable" for 'D', "Normal" otherwise.
    std::string ControlText(int nFli) const;

    // A choice made in the Control column: its first letter becomes the FLI's code.
    void Choose(int nFli, const std::string& text);
    char Code(int nFli) const;
    int LogicalInput(int nFli) const;

    // "Download To Relay": the password step, then the codes sent. Nothing is sent, and no message, when the step
    // was cancelled; the dialog loads again either way.
    std::optional<std::string> Download(IVyrMonitorRelay& relay, const CVyrControlCommands::CPasswordStep& askPassword,
                                        const CTextSource& texts);

private:
    int StatusOf(const class CVyrPgmLogIO& status, int nFli) const;

    int m_nRelayType;
    CVyrFli m_fli;
    CVyrPgmLogInput m_forcing;
    std::array<int, kFlis> m_anStatus{};
    bool m_bRefresh = false;
};
} // namespace vyr
