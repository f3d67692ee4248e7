#pragma once

#include "MonitorScreen.h"

#include <string>

class CMeteringLoad;

// What the Load Values window's screen depends on besides the record: the document's relay, and the VT
// connection index of its configuration.
struct CLoadScreenContext
{
    int m_nRelayType = 0;
    float m_fFirmware = 0.0f;
    bool m_bSpecialFirmware = false;
    std::string m_strCatalog;
    int m_nVTConnection = 0;
};

// Before the first read: every value 0 (the power factor then reads "Lagging"), the relay type and the VT
// connection the read needs.
void ClearLoadValues(CMeteringLoad& load, int nRelayType, int nVTConnection);

// After a good read on relay types 3 and 4: a zero-sequence current below half the sensitive-earth CT ratio takes
// the sensitive-earth angle, and a zero one also a third of the sensitive-earth current.
void ApplySensitiveEarth(CMeteringLoad& load, int nRelayType, int nSensitiveEarthCtRatio);

// The refresh's display: the current rows; then, unless the catalog number starts with "737" (current inputs
// only), the caption by the wiring, the voltage and energy captions by the relay's flags, the power-factor sense,
// the voltages (the zero-sequence and bus rows by firmware, relay type and VT connection), powers, energies,
// frequency and power factor. The layout of the window (withdrawn, disabled and hidden rows) comes in between.
CMonitorScreen LoadValuesScreen(const CMeteringLoad& load, const CLoadScreenContext& context);
