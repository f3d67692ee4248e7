#pragma once

#include "quorel/records/Object.h"
#include "quorel/records/RecordIndex.h"

#include <cstdint>
#include <string>

class IRecordContext;

// Configuration settings of a KZR relay: instrument transformer ratios, line impedances, failure timers, mode
// bits, unit name, test password, front-panel control buttons and barrel shifters. Stream "Config Settings";
// its layout depends on the settings-file version and on the firmware version.
class CConfig : public CObject
{
    QUOREL_DECLARE_SERIAL(CConfig)

    // Elements of m_alConfig.
    enum EConfig
    {
        kPhaseCtRatio,
        kNeutralCtRatio,
        kVtRatio,
        kVtConnection,      // choice of m_astrVtConnection
        kPositiveReactance, // per mile (km)
        kPositiveResistance,
        kZeroReactance,
        kZeroResistance,
        kLineLength,       // miles (km)
        kTripFailureTime,  // cycles
        kCloseFailureTime, // cycles
        kPhaseRotation,    // choice of m_astrPhaseRotation
        kModeBits,         // bits below
        kAlternate1Enable,
        kAlternate2Enable,
        kDemandInterval, // choice of m_astrDemandMinutes
        kSensitiveEarthCtRatio,
        kConfigValues
    };
    // Bits of the mode word m_alConfig[kModeBits] (0 selects the first text of the bit's choice, 1 the second);
    // the bits from 2 on are those of the relay's configuration word.
    enum EModeBit : int32_t
    {
        kModeProtection = 0x0001,
        kModeReset = 0x0002,
        kModeZoneSequence = 0x0004,
        kModeTargetDisplay = 0x0008,
        kModeLocalEdit = 0x0010,
        kModeRemoteEdit = 0x0020,
        kModeMeter = 0x0040,
        kModeLcdLight = 0x0080,
        kModeMultiDeviceTrip = 0x0100,
        kModeVcnInvert = 0x0200,
        kModeColdLoadTimer = 0x0400,
        kMode79VTimer = 0x1000,
        kModeVoltageDisplay = 0x2000,
    };
    // Mode words above this are flagged by the relay upload (m_bModeBitsHigh).
    static constexpr int32_t kModeBitsLimit = 0x3FFF;
    // Elements of m_alExtended.
    enum EExtended
    {
        kBarrelShifterA,
        kBarrelShifterB,
        kFrontPanelSelect,                            // C1 to C6 select: elements 2 to 7
        kFrontPanelOperation = kFrontPanelSelect + 6, // C1 to C6 operation: elements 8 to 13
        kExtendedValues = kFrontPanelOperation + 6
    };
    // Entries of m_index.
    enum EIndex
    {
        kIndexPhaseCtRatio,
        kIndexNeutralCtRatio,
        kIndexVtRatio,
        kIndexPositiveReactance,
        kIndexPositiveResistance,
        kIndexZeroReactance,
        kIndexZeroResistance,
        kIndexLineLength,
        kIndexTripFailureTime,
        kIndexCloseFailureTime,
        kIndexLcdContrast,
        kIndexSensitiveEarthCtRatio,
        kIndexVbusRatio,
        kIndexSlowTripTime,
        kIndexEntries
    };
    static_assert(kIndexEntries == CConfigIndex::kEntries);
    static constexpr int kUnitNameSize = 18;
    static constexpr int kTestPasswordSize = 16;
    static constexpr int32_t kDefaultSlowTripTime = 12;

    // Every default and choice text; the phase rotation texts by the document's range table. m_nReplyHeader,
    // m_nSpare, m_strConfigText, m_fFirmware and m_strUnitNameCopy keep their values.
    void Initialize(const IRecordContext& context);
    // The range rows for the relay type, firmware, special firmware and catalog; reloads the phase rotation
    // texts.
    void SetIndex(const IRecordContext& context);
    // The 17 configuration values, the unit name (18 bytes), Vbus ratio, slow trip time, LCD contrast and
    // configuration flag, the configuration text, the test password (16 bytes), the high-mode-bits flag; the
    // two button values when the settings-file version is 5 or more; a copy of the unit name as a text; the 14
    // extended values from firmware 5.39 (loading: the firmware of the file being read). A slow trip time of 0
    // loads as 12.
    void Serialize(CArchive& ar) override;

    CConfigIndex m_index;                       // slots 1-15; never loaded
    std::string m_strPassword;                  // slot 16; never stored in files
    int32_t m_nReplyHeader = 0;                 // slot 17: first byte of the relay's reply
    int32_t m_alConfig[kConfigValues] = {};     // slots 18-34
    char m_szUnitName[kUnitNameSize] = {};      // slots 35-39
    int32_t m_nVbusRatio = 0;                   // slot 40: Vbus ratio (or SE V0 PT ratio)
    int32_t m_nSpare = 0;                       // slot 41; not stored
    int32_t m_nSlowTripTime = 0;                // slot 42
    int32_t m_nLcdContrast = 0;                 // slot 43
    int32_t m_nConfigFlag = 0;                  // slot 44: a further configuration value
    int32_t m_nOciButtons = 0;                  // slot 45: OCI control buttons enabled (one bit)
    int32_t m_nBreakerButton = 0;               // slot 46: choice of m_astrBreakerButton
    std::string m_strConfigText;                // slot 47: stored and loaded, never defaulted
    char m_szPassword1[kTestPasswordSize] = {}; // slots 48-51: test password (4 characters used)
    int32_t m_bChangeTestPassword = 0;          // slot 52: choice of m_astrChangeTestPassword
    char m_szPassword2[kTestPasswordSize] = {}; // slots 53-56: new relay password (4 characters used)
    int32_t m_bSendNewPassword = 0;             // slot 57: the configuration download sends m_szPassword2
    int32_t m_bModeBitsHigh = 0;                // slot 58: the relay's mode bits exceeded kModeBitsLimit
    std::string m_astrVtConnection[6];          // slots 59-64
    std::string m_astrPhaseRotation[2];         // slots 65-66
    std::string m_astrProtectionMode[2];        // slots 67-68
    std::string m_astrResetMode[2];             // slots 69-70
    std::string m_astrZoneSequence[2];          // slots 71-72
    std::string m_astrTargetDisplay[2];         // slots 73-74
    std::string m_astrEdit[2];                  // slots 75-76: local and remote edit
    float m_fFirmware = 0.0f;                   // slot 77: set by the caller before a relay transfer
    std::string m_astrBreakerButton[3];         // slots 78-80
    std::string m_astrEnable[2];                // slots 81-82
    std::string m_astrMeterMode[2];             // slots 83-84
    std::string m_astrLcdLight[2];              // slots 85-86
    std::string m_astrMultiDeviceTrip[2];       // slots 87-88
    std::string m_astrColdLoadTimer[2];         // slots 89-90
    std::string m_astr79VTimerMode[2];          // slots 91-92
    std::string m_astrVoltageDisplay[2];        // slots 93-94
    std::string m_astrAlternateEnable[2];       // slots 95-96
    std::string m_astrEnable2[2];               // slots 97-98
    std::string m_astrDemandMinutes[4];         // slots 99-102
    std::string m_astrNoYes[2];                 // slots 103-104
    std::string m_astrChangeTestPassword[2];    // slots 105-106
    std::string m_astrVcnInvert[2];             // slots 107-108
    std::string m_strUnitNameCopy;              // slot 109: m_szUnitName as last stored or loaded
    std::string m_astrBarrelChoice[5];          // slots 110-114
    int32_t m_alExtended[kExtendedValues] = {}; // slots 115-128
    std::string m_astrFrontPanelSelect[2];      // slots 129-130
    std::string m_astrFrontPanelOperation[2];   // slots 131-132
};
