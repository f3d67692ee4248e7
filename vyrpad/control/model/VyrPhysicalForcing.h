#pragma once

#include "vyrpad/control/model/VyrControlCommands.h"
#include "vyrpad/records/VyrPgmPhysicalIO.h"

#include <string>
#include <vector>

namespace vyr
{
class CVyrInNames;
class CVyrOutNames;
class IVyrMonitorRelay;

// The rules of the physical force dialog (CVyrForcePhysicalInputsDlg), which forces either the relay's contact
// inputs (closed, open) or its output contacts (energized, de-energized): nine rows of the template, the rows the
// relay model offers, the labels with the relay's names, the choices read from and sent to the relay. Row k is
// input IN(k+1) or output OUT(k+1); the trip output is never forced.
class CVyrPhysicalForcing
{
public:
    static constexpr int kRows = 9;
    static constexpr const char* kInputNamesFailed = "Failed to Get User Defined Input Names!";
    static constexpr const char* kOutputNamesFailed = "Failed to Get User Defined Output Names!";
    static constexpr const char* kInputReadFailed = "Failed to Get Force Physical Input Settings!";
    static constexpr const char* kOutputReadFailed = "Failed to Get Force Physical Output Settings!";
    static constexpr const char* kInputSendFailed = "Failed to Send Force Physical Input Settings!";
    static constexpr const char* kOutputSendFailed = "Failed to Send Force Physical Output Settings!";

    // bOutputMode: 0 inputs, 1 outputs. nRelayType: the model code (every code but 0 is a VYR6100X, -1 too).
    CVyrPhysicalForcing(int bOutputMode, int nRelayType);

    bool IsOutputs() const { return m_bOutputs; }
    int32_t Kind() const;
    bool Is6100X() const { return m_nRelayType != 0; }
    // Outputs show rows 1 to 7 (rows 8 and 9 hidden); inputs all nine.
    bool IsRowShown(int nRow) const;
    // The VYR6100X lacks OUT7 and IN9: their rows are disabled.
    bool IsRowEnabled(int nRow) const;
    // The points taken from the rows on a download: 6 or 7 outputs, 8 or 9 inputs (VYR6100X or VYR6100).
    int PointsSent() const;

    const char* Caption() const { return m_bOutputs ? "Force Physical Outputs" : "Force Physical Inputs"; }
    const char* GroupText() const { return m_bOutputs ? "Physical Outputs" : "Physical Inputs"; }
    // The string-table ids of the drop-down entries, in list order.
    std::vector<unsigned> ChoiceIds() const;
    // "IN1:" or "OUT1:", and with the relay's names "IN1:  " or "OUT1:  " followed by the name.
    std::string Label(int nRow) const;
    std::string Label(int nRow, const CVyrInNames& names) const;
    std::string Label(int nRow, const CVyrOutNames& names) const;

    // A fresh record of the dialog's kind: no point forced.
    void Clear(CVyrPgmPhysicalIO& record) const;
    // The entry a row selects from the record's code (ForceChoice).
    static int ChoiceOfRow(const CVyrPgmPhysicalIO& record, int nRow);

    // What the dialog reads when it opens: the labels (the plain ones when the names do not come), the entry of
    // each row, and the messages of the reads that failed, in order. Off line nothing is read.
    struct CLoad
    {
        std::vector<std::string> m_labels;
        std::vector<int> m_choices;
        std::vector<std::string> m_messages;
    };
    CLoad Load(IVyrMonitorRelay& relay, CVyrPgmPhysicalIO& record) const;

    // "Download To Relay": the password step (nothing when it is cancelled), then the record with the password and
    // the codes of the rows' texts (points beyond PointsSent keep theirs) sent. The message to show.
    std::optional<std::string> Download(IVyrMonitorRelay& relay, CVyrPgmPhysicalIO& record,
                                        const std::vector<std::string>& rowTexts,
                                        const CVyrControlCommands::CPasswordStep& askPassword,
                                        const CTextSource& texts) const;

private:
    bool m_bOutputs;
    int m_nRelayType;
};
} // namespace vyr
