#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CInNames;
class COutNames;
class CPgmPhysicalIO;

// The rules of the "Force Physical Inputs" dialog (CForcePhysicalInputsDlg), which forces either the relay's
// physical contact inputs or its output contacts: the rows offered by relay type, the relay slot each row
// shows and writes, the state letters to and from the drop-down choices, and the dialog's texts. The KZR4300X
// family (relay types 6 to 8) has six contact inputs, of which the sixth is the relay's slot 8.
class CPhysicalForcing
{
public:
    static constexpr int kRows = 8; // rows of the template
    // What the forcing record's first member holds for the protocol library: 4 moves the inputs (16 slots,
    // command 3-9-5), anything else the outputs (8 slots, command 3-9-7). The records read this member as the
    // relay type code, and the library tests it for type 4; the dialog stores 4 for inputs and 3 for outputs.
    static constexpr int32_t kKindInputs = 4;
    static constexpr int32_t kKindOutputs = 3;
    // The drop-down choices, in list order.
    enum EChoice : int
    {
        kChoiceNormal = 0,
        kChoiceForcedOn = 1,  // an input closed, an output energized
        kChoiceForcedOff = 2, // an input open, an output de-energized
    };

    static constexpr const char* kInputNamesFailed = "Failed to Get User Defined Input Names!";
    static constexpr const char* kOutputNamesFailed = "Failed to Get User Defined Output Names!";
    static constexpr const char* kInputReadFailed = "Failed to Get Force Physical Input Settings!";
    static constexpr const char* kOutputReadFailed = "Failed to Get Force Physical Output Settings!";
    static constexpr const char* kInputSendFailed = "Failed to Send Force Physical Input Settings!";
    static constexpr const char* kOutputSendFailed = "Failed to Send Force Physical Output Settings!";

    CPhysicalForcing(int bOutputMode, int nRelayType) : m_bOutputs(bOutputMode != 0), m_nRelayType(nRelayType) {}

    bool IsOutputs() const { return m_bOutputs; }
    int32_t Kind() const { return m_bOutputs ? kKindOutputs : kKindInputs; }
    // The rows shown and sent: 8 inputs (6 on relay types 6 to 8), 6 outputs. Row numbers count from 0.
    int Rows() const;
    bool IsRowShown(int nRow) const { return nRow >= 0 && nRow < Rows(); }
    // The record's slot (0-based letter index) that a row shows and writes.
    int SlotOfRow(int nRow) const;

    const char* Caption() const { return m_bOutputs ? "Force Physical Outputs" : "Force Physical Inputs"; }
    const char* GroupText() const { return m_bOutputs ? "Physical Outputs" : "Physical Inputs"; }
    // The string ids of the choices, in list order.
    std::vector<int> ChoiceIds() const;
    // A row's label without the relay's names ("IN1:", "OUT1:"), and with them ("IN1:  " and the name).
    std::string Label(int nRow) const;
    std::string Label(int nRow, const CInNames& names) const;
    std::string Label(int nRow, const COutNames& names) const;

    // The choice a slot's letter selects: 'E' forced on, 'D' forced off, anything else normal.
    static int ChoiceOfLetter(char chLetter);
    // The letter of a choice's text: its first character after the leading blanks, 'C' or 'E' forced on, 'O'
    // or 'D' forced off, anything else not forced.
    static char LetterOfChoice(const std::string& text);

    // A fresh record: every slot not forced.
    static void Clear(CPgmPhysicalIO& record);
    // The choice of each row from the record.
    int ChoiceOfRow(const CPgmPhysicalIO& record, int nRow) const;
    // The record to send: the kind, the password, and each row's choice text in its slot; the slots of no row
    // keep their letters.
    void Prepare(CPgmPhysicalIO& record, const std::string& password, const std::vector<std::string>& choices) const;

    const char* NamesFailedText() const { return m_bOutputs ? kOutputNamesFailed : kInputNamesFailed; }
    const char* ReadFailedText() const { return m_bOutputs ? kOutputReadFailed : kInputReadFailed; }
    const char* SendFailedText() const { return m_bOutputs ? kOutputSendFailed : kInputSendFailed; }

private:
    bool IsKzr4300XFamily() const;

    bool m_bOutputs;
    int m_nRelayType;
};
