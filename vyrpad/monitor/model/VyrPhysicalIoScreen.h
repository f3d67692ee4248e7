#pragma once

#include "quorel/common/LampStates.h"

#include "vyrpad/records/VyrInNames.h"
#include "vyrpad/records/VyrInputContacts.h"
#include "vyrpad/records/VyrOutNames.h"

#include <string>
#include <vector>

namespace vyr
{
class IVyrMonitorRelay;

// The rules of the "Physical I/O" window (CVyrPhysicalIODlg): nine contact inputs ("IN1  : " to "IN9  : " and
// the input's user name) and eight output contacts ("TRIP", "OUT1 : " to "OUT7 : " and the output's user name),
// each a lamp that is on when the relay's status word has the point's bit. The VYR6100 (model code 0) has them
// all; the other models lack IN9 and OUT7, which stay in the lists drawn greyed ("Unavailable").
class CVyrPhysicalIoScreen
{
public:
    static constexpr int kInputs = 9;
    static constexpr int kOutputs = 8;
    // The list columns in dialog units.
    static constexpr int kNameWidth = 86;
    static constexpr int kStatusWidth = 54;

    explicit CVyrPhysicalIoScreen(int nRelayType);

    CLampStates& Inputs() { return m_inputs; }
    CLampStates& Outputs() { return m_outputs; }
    const CLampStates& Inputs() const { return m_inputs; }
    const CLampStates& Outputs() const { return m_outputs; }
    // Entries the relay model lacks: IN9 (input 8) and OUT7 (output 7) on every model but the VYR6100.
    static bool IsInputUnavailable(int nRelayType, int nInput);
    static bool IsOutputUnavailable(int nRelayType, int nOutput);
    static std::string InputLabel(int nInput, const CVyrInNames& names);
    static std::string OutputLabel(int nOutput, const CVyrOutNames& names);

    // The changed entries of one read: only their rows are drawn again.
    struct CChanges
    {
        std::vector<int> m_inputs;
        std::vector<int> m_outputs;
    };
    // One read of the names and the contact states, each call judged by itself: a name or state read that fails
    // keeps what is shown. Off line nothing is read and nothing changes.
    CChanges Read(IVyrMonitorRelay& relay);

private:
    CLampStates m_inputs{kInputs};
    CLampStates m_outputs{kOutputs};
    CVyrInNames m_inNames;
    CVyrOutNames m_outNames;
    CVyrInputContacts m_contacts;
};
} // namespace vyr
