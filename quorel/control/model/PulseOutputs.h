#pragma once

#include <cstdint>
#include <string>

class COutNames;
class CPgmOutputs;

// The rules of the "Pulse Physical Outputs" dialog (CPulseOutputsDlg): which output contacts a relay type offers
// (TRIP and OUT1 to OUT6; CLOSE, OUT7 and OUT8 only on relay type 1), their names, the choices made with the
// check boxes, "Select All" and "Remove All", and the pulse mask they send: bit 0 TRIP, bit 1 CLOSE, bits 2 to
// 9 OUT1 to OUT8.
class CPulseOutputs
{
public:
    static constexpr int kOutputs = 8;
    static constexpr int kNamedOutputs = 6; // offered on every relay type

    explicit CPulseOutputs(int nRelayType = 1) : m_nRelayType(nRelayType) {}

    // CLOSE, OUT7 and OUT8 are offered.
    bool HasCloseAndOut7To8() const { return m_nRelayType <= 1; }
    int OutputsOffered() const { return HasCloseAndOut7To8() ? kOutputs : kNamedOutputs; }

    // The names of the outputs offered, from the relay's output names or the document's programmable outputs.
    void TakeNames(const COutNames& names);
    void TakeNames(const CPgmOutputs& outputs);

    static void Toggle(int& bFlag) { bFlag = bFlag == 1 ? 0 : 1; }
    void SelectAll() { SetAll(1); }
    void RemoveAll() { SetAll(0); }
    // The pulse mask of the choices offered.
    uint32_t Mask() const;

    // Exchanged with the dialog's check boxes and name statics.
    int m_bTrip = 0;
    int m_bClose = 0;
    int m_bOut[kOutputs] = {};
    std::string m_strOutName[kOutputs];

private:
    void SetAll(int bValue);

    int m_nRelayType;
};
