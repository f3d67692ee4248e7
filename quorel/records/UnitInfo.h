#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// Identity of the connected relay as it reports it: model, catalog number, software versions, serial number.
// Filled by the relay, never stored in files.
class CUnitInfo : public CObject
{
    QUOREL_DECLARE_SERIAL(CUnitInfo)

    static constexpr int kTextSize = 21;
    // Bits of m_nVersionFlags.
    static constexpr int32_t kCpuVersionFlag = 1;
    static constexpr int32_t kDspVersionFlag = 2;

    // Copies every member of source.
    void Copy(const CUnitInfo& source);

    std::string m_strPassword;         // slot 1
    int32_t m_nProductId = 0;          // slot 2: identity code (6 bits)
    char m_szProduct[kTextSize] = {};  // from slot 3: model text, e.g. "KZR6100/6100X"
    char m_szCatalog[kTextSize] = {};  // catalog number with a '-' after its eighth character
    float m_fCpuVersion = 0.0f;        // slot 14
    float m_fDspVersion = 0.0f;        // slot 15
    float m_fFrontPanelVersion = 0.0f; // slot 16
    float m_fRearCommVersion = 0.0f;   // slot 17
    uint32_t m_dwSerialNumber = 0;     // slot 18
    int32_t m_nVersionFlags = 0;       // slot 19: kCpuVersionFlag, kDspVersionFlag
};
static_assert(sizeof(float) == 4);
