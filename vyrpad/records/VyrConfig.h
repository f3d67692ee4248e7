#pragma once

#include "vyrpad/records/VyrRecordIndex.h"

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

namespace vyr
{
class IVyrRecordContext;

// The general configuration of a VYR relay: CT ratios and connections, phase compensation, alternate groups,
// trip failure, mode switches, unit name, passwords and the VT inputs. Stream "Config Settings".
class CVyrConfig : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrConfig)

    // Entries of the index companion.
    enum EIndexEntry
    {
        kIxWdg1PhaseCtRatio,
        kIxWdg1Second, // kept beside the winding 1 row; no display reads it
        kIxWdg2PhaseCtRatio,
        kIxGroundCtRatio2W, // Wdg1 neutral and Wdg2 ground CT ratios of two-winding relays
        kIxWdg3PhaseCtRatio,
        kIxGroundCtRatio3W,
        kIxPhaseCompWdg1Wdg2,
        kIxPhaseCompWdg1Wdg3,
        kIxVtRatio,
        kIxTripFailureTime,
        kIxTripFailureDropout,
        kIxLcdContrast,
        kIndexEntries
    };
    static_assert(kIndexEntries == CVyrConfigIndex::kEntries);

    // Bits of m_dwModeSwitches; the first text of each pair is the bit clear. Bit 5 has no meaning here: it
    // is set by default and kept as it is.
    enum EModeSwitch
    {
        kOcProtectionMode = 0x001,   // fundamental / RMS
        kOcResetMode = 0x002,        // instant / delayed
        kTargetDisplayMode = 0x008,  // last / all targets
        kLocalEdit = 0x010,          // disabled / enabled
        kMeterMode = 0x040,          // WHr/VarHr in kWh / MWh
        kLcdLight = 0x080,           // LCD light times out / stays on
        kCrossBlockingMode = 0x100,  // disabled / enabled
        kVoltageDisplayMode = 0x200, // line-neutral / line-line voltages
    };

    static constexpr int kUnitNameSize = 18; // the page accepts at most 16 characters
    static constexpr int kPasswordTextSize = 5;
    // m_nPasswordChangeState: the next SendVyrConfig also gives the relay the new password.
    static constexpr int32_t kChangeRelayPassword = 2;

    // The defaults and every choice text.
    void Initialize();
    // The index companion from the catalog number (its current-range character, position 4, and for the VT
    // ratio positions 0 and 3), the firmware version and the model code.
    void SetIndex(const IVyrRecordContext& context);
    // The 25 stored items (115 bytes): see the .cpp. Loading is all or nothing.
    void Serialize(CArchive& ar) override;

    CVyrConfigIndex m_index;                       // never stored
    std::string m_strPassword;                     // relay password of SendVyrConfig; never stored
    int32_t m_nRelayStatus = 0;                    // first reply byte: 0x10 alone Alternate 1, 0x20 alone 2
    int32_t m_nRelayType = 0;                      // model code, stored before every transfer
    float m_fFirmwareVersion = 0.0f;               // stored before every transfer; above 2.09 more items
    int32_t m_lWdg1PhaseCtRatio = 0;               // row kIxWdg1PhaseCtRatio
    int32_t m_lWdg1NeutralCtRatio = 0;             // shown as raw x scale of kIxGroundCtRatio2W
    int32_t m_lWdg2PhaseCtRatio = 0;               // row kIxWdg2PhaseCtRatio
    int32_t m_lWdg2GroundCtRatio = 0;              // two-winding relays, row kIxGroundCtRatio2W
    int32_t m_lPhaseCompWdg1Wdg2 = 0;              // steps of 30 degrees (row 46)
    int32_t m_nWdg1CtConfig = 0;                   // m_astrCtConfig
    int32_t m_nWdg2CtConfig = 0;                   // m_astrCtConfig
    int32_t m_nPhaseRotation = 0;                  // m_astrPhaseRotation
    int32_t m_nAlt1Settings = 0;                   // m_astrAlt1Settings
    int32_t m_nAlt2Settings = 0;                   // m_astrAlt2Settings
    int32_t m_nTripFailureMode = 0;                // m_astrTripFailureMode
    int32_t m_lTripFailureTime = 0;                // row 6
    int32_t m_lTripFailureDropout = 0;             // per cent of pickup, row 47
    uint32_t m_dwModeSwitches = 0;                 // EModeSwitch bits
    int32_t m_nDemandTimeConstant = 0;             // m_astrDemandTimeConstant (minutes)
    char m_szUnitName[kUnitNameSize] = {};         // the name the relay shows
    int32_t m_lLcdContrast = 0;                    // row 8
    int32_t m_nTransformerConnection = 0;          // m_astrConnection2W, or m_astrConnection3W
    char m_szNewPassword[kPasswordTextSize] = {};  // never stored
    int32_t m_nPasswordChangeState = 0;            // kChangeRelayPassword; never stored
    int32_t m_lVtRatio = 0;                        // relay types 4 and 5
    int32_t m_nVtConnection = 0;                   // m_astrVtConnection (types 4 and 5)
    int32_t m_nMeterWinding = 0;                   // m_astrMeterWinding
    char m_szTestPassword[kPasswordTextSize] = {}; // exchanged above 2.09 or with three windings
    int32_t m_nExtendedStatus = 0;                 // 16-bit word read above 2.09; never sent or stored
    int32_t m_lWdg3PhaseCtRatio = 0;               // three-winding relays
    int32_t m_lGroundCtRatio3W = 0;                // ground CT ratio of three-winding relays
    int32_t m_lPhaseCompWdg1Wdg3 = 0;              // steps of 30 degrees; three-winding relays
    int32_t m_nChangeTestPassword = 0;             // m_astrChangeTestPassword; never stored

    // Choice texts, loaded by Initialize.
    std::string m_astrConnection2W[4];
    std::string m_astrConnection3W[8];
    std::string m_astrCtConfig[3];
    std::string m_astrPhaseRotation[2];
    std::string m_astrAlt1Settings[2];
    std::string m_astrAlt2Settings[2];
    std::string m_astrTripFailureMode[3];
    std::string m_astrOcProtectionMode[2];
    std::string m_astrOcResetMode[2];
    std::string m_astrTargetDisplayMode[2];
    std::string m_astrLocalEdit[2];
    std::string m_astrMeterMode[2];
    std::string m_astrLcdLight[2];
    std::string m_astrCrossBlockingMode[2];
    std::string m_astrVoltageDisplayMode[2];
    std::string m_astrDemandTimeConstant[4];
    std::string m_astrVtConnection[4];
    std::string m_astrMeterWinding[3];
    std::string m_astrChangeTestPassword[2];
};
} // namespace vyr
