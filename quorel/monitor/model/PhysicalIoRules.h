#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CInNames;
class CInputContacts;
class COutNames;

// What the "Physical I/O" monitor windows show: the relay's contact inputs, feedback signals and output contacts,
// each a lamp beside a label carrying the user name the relay holds for it. Relay types 6 to 8 (the KZR4300X
// family) get the six-input window (template 288: 9 input rows, 8 output rows, no feedbacks); the others the
// thirteen-input window (template 252: 16 input rows, 8 feedback rows, 10 output rows).
class CPhysicalIoRules
{
public:
    static constexpr int kLargeTemplate = 252;
    static constexpr int kSmallTemplate = 288;

    // The window for the relay type at the moment of opening.
    static bool UsesSixInputWindow(int nRelayType);
    static int TemplateFor(int nRelayType);

    explicit CPhysicalIoRules(bool bSixInputs) : m_bSixInputs(bSixInputs) {}

    bool IsSixInputs() const { return m_bSixInputs; }
    int InputRows() const { return m_bSixInputs ? 9 : 16; }
    int FeedbackRows() const { return m_bSixInputs ? 0 : 8; }
    int OutputRows() const { return m_bSixInputs ? 8 : 10; }
    // How many input and output names the window reads: 13 and 8 on relay type 1, 8 and 6 on the other types of
    // the thirteen-input window, 6 and 6 on the six-input window.
    int InputNamesRead(int nRelayType) const;
    int OutputNamesRead(int nRelayType) const;

    // The bare labels: "52a", "52b", "43a", "IN1  : " ... for the inputs; "FB1  : " ... ; "TRIP", "CLOSE",
    // "OUT1 : " ... for the outputs. Input row 3 + k is relay input k + 1, output row 2 + k contact k + 1.
    std::vector<std::string> InputLabels() const;
    std::vector<std::string> FeedbackLabels() const;
    std::vector<std::string> OutputLabels() const;
    static constexpr int kFirstNamedInputRow = 3;
    static constexpr int kFirstNamedOutputRow = 2;

    // The labels with the names the relay holds: a named row is its bare label followed by the name.
    std::vector<std::string> InputLabels(const CInNames& names, int nRelayType) const;
    std::vector<std::string> OutputLabels(const COutNames& names, int nRelayType) const;

    // The lamps: each row shows its bit of the word, masked (bit i of the word is row i). On the six-input window
    // of relay types 6 to 8 input 6 is reported in bit 10 as well as bit 8, and its row shows either.
    std::vector<uint32_t> InputStates(const CInputContacts& contacts, int nRelayType) const;
    std::vector<uint32_t> FeedbackStates(const CInputContacts& contacts) const;
    std::vector<uint32_t> OutputStates(const CInputContacts& contacts) const;
    uint32_t AdjustedInputWord(uint32_t nWord, int nRelayType) const;

    // Rows the relay does not have, drawn greyed. Inputs: "52a", "52b", "43a" and IN9 to IN13 on every type but
    // 1, IN7 to IN13 also on types 6 to 8. Feedbacks: all of them unless the relay runs special firmware.
    // Outputs: "CLOSE", OUT7 and OUT8 on every type but 1.
    static bool IsInputUnavailable(int nRelayType, int nRow);
    static bool IsFeedbackUnavailable(bool bSpecialFirmware);
    static bool IsOutputUnavailable(int nRelayType, int nRow);

private:
    bool m_bSixInputs;
};
