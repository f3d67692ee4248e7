#pragma once

#include "quorel/records/CatalogFlags.h"
#include "quorel/records/Object.h"
#include "quorel/records/RecordIndex.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class IRecordContext;
class ISettingsGroupContext;

// One protection settings group of a KZR relay (primary, alternate 1 or alternate 2): overcurrent,
// directional, recloser, frequency, voltage, distance, power-direction and synchronism-check settings in the
// relay's raw units, the relay facts that the exports and pages consult, and the choice texts of the pages.
// Streams "Primary Settings", "Alt1 Settings" and "Alt2 Settings".
class CSettings : public CObject
{
    QUOREL_DECLARE_SERIAL(CSettings)

    // Group ids.
    static constexpr int32_t kGroupPrimary = 8;
    static constexpr int32_t kGroupAlternate1 = 9;
    static constexpr int32_t kGroupAlternate2 = 10;

    static constexpr int kCatalogSize = 20;
    // The relay names the values by slot: value v sits in slot kFirstValueSlot + v.
    static constexpr int kFirstValueSlot = 102;

    // The settings values, in slot order.
    enum EValue
    {
        k51PCurve, // slot 102
        k51PPickup,
        k51PTimeDial,
        k51PTimeDelay,
        k50P1Curve, // slot 106
        k50P1Pickup,
        k50P1TimeDial,
        k50P1TimeDelay,
        k50P2Select, // slot 110
        k50P2Pickup,
        k50P2TimeDelay,
        k50P3Select, // slot 113
        k50P3Pickup,
        k46Curve, // slot 115; 9 is "Disable" in the 51N curve texts
        k46Pickup,
        k46TimeDial,
        k46TimeDelay,
        k46ACurve, // slot 119
        k46APickup,
        k46ATimeDial,
        k46ATimeDelay,
        k51NCurve, // slot 123
        k51NPickup,
        k51NTimeDial,
        k51NTimeDelay,
        k50N1Curve, // slot 127
        k50N1Pickup,
        k50N1TimeDial,
        k50N1TimeDelay,
        k50N2Select, // slot 131
        k50N2Pickup,
        k50N2TimeDelay,
        k50N3Select, // slot 134
        k50N3Pickup,
        k79ResetTime, // slot 136
        // Shot n's element selection (a 16-bit word: per overcurrent element an enable bit in the low byte and a
        // lockout bit in the high byte) followed by its open time, for shots 1 to 5.
        k79Shot1Elements, // slot 137
        k79Shot1OpenTime,
        k79Shot2Elements,
        k79Shot2OpenTime,
        k79Shot3Elements,
        k79Shot3OpenTime,
        k79Shot4Elements,
        k79Shot4OpenTime,
        k79Shot5Elements,
        k79Shot5OpenTime, // slot 146
        k79CutoutTime,
        kColdLoadTime,
        k2Phase50PSelect, // slot 149
        k67PSelect,
        k67PCurve,
        k67PPickup,
        k67PTimeDial,
        k67PTimeDelay,
        k67PTorqueAngle,
        k67NSelect, // slot 156
        k67NCurve,
        k67NPickup,
        k67NTimeDial,
        k67NTimeDelay,
        k67NTorqueAngle,
        k81Select, // slot 162
        k81S1Pickup,
        k81S1TimeDelay,
        k81R1Pickup,
        k81R1TimeDelay,
        k81VPickup,
        k27Select, // slot 168
        k27Pickup,
        k27TimeDelay,
        k79VSelect, // slot 171
        k79VPickup,
        k79VTimeDelay,
        k59Select, // slot 174
        k59Pickup,
        k59TimeDelay,
        k59GSelect, // slot 177
        k59GPickup,
        k59GTimeDelay,
        k47Select, // slot 180
        k47Pickup,
        k47TimeDelay,
        k21PZone1Select, // slot 183; zones 1 to 4 of kZoneValues values each (EZoneValue)
        k21PZone4End = k21PZone1Select + 4 * 5,
        kReachDefault = k21PZone4End, // slot 203: derived, never stored or copied
        kI1SupervisionDefault,        // slot 204: derived, never stored or copied
        kCatalogOptionBits,           // slot 205 (ECatalogOptionBit)
        k81S2Pickup,                  // slot 206
        k81S2TimeDelay,
        k81R2Pickup,
        k81R2TimeDelay,
        k81S1Flag, // slot 210: frequency-stage flags, set by SetFlags from the pickups
        k81R1Flag,
        k81S2Flag,
        k81R2Flag,
        k51PMinResponse, // slot 214
        k50P1MinResponse,
        k51NMinResponse,
        k50N1MinResponse,
        k50N2TorqueAngle, // slot 218
        k50N2SefPickup,
        k50N2SefTimeDelay,
        kNeutralColdLoadTime,
        k32P2Select, // slot 222
        k32P2TorqueAngle,
        k32N2Select,
        k32N2TorqueAngle,
        k25Select, // slot 226
        k25VoltageDifference,
        k25AngleDifference,
        k25SyncTime,
        k25SlipFrequency,
        k25BreakerCloseTime,
        k25PhaseSelect,
        k25DeadVoltage,
        k25LiveVoltage,
        k25DeadTime,
        k79_25SupervisionFailTime, // slot 236
        kValues
    };

    // The values of each distance zone, from its select value on.
    enum EZoneValue
    {
        kZoneSelect,
        kZoneReach,
        kZoneAngle,
        kZoneTimeDelay,
        kZoneI1Supervision,
        kZoneValues
    };
    static constexpr int kZones = 4;
    static constexpr int ZoneValue(int nZone, EZoneValue eValue)
    {
        return k21PZone1Select + nZone * kZoneValues + eValue;
    }

    // Bits of kCatalogOptionBits: the catalog option flags a group carries into a settings file.
    enum ECatalogOptionBit : int32_t
    {
        kOptionNeutralLow = 0x01, // with kOptionAltRanges: the neutral range is the low one, else the alternative
        kOptionPhaseLow = 0x02,   // with kOptionAltRanges: the phase range is the alternative one
        kOption50Hz = 0x04,
        kOption11A = 0x10,
        kOption11B = 0x20,
        kOptionAltRanges = 0x80,
    };

    // Persisted values: the 135 less the two derived ones.
    static constexpr int kStoredValues = 133;

    // The choice texts a page shows for a value n: element n of the array.
    enum EChoice
    {
        kChoiceCurve,          // 51P, 67P, 67N curves
        kChoice51NCurve,       // 51N curve ("Disable" as element 9)
        kChoiceInstCurve,      // 50P-1 and 50N-1 curves
        kChoiceEnable,         // 27, 79V, 59, 50N-2, 50N-3, 2-phase 50P, 32P-2, 32N-2, 25
        kChoice50N2Select,     // 50N-2 select
        kChoice67Select,       // 67P and 67N select
        kChoice81Select,       // 81 select
        kChoice67NNegZero,     // 67N select, negative sequence first
        kChoice67NZeroNeg,     // 67N select, zero sequence first
        kChoice32N2Select,     // 32N-2 select
        kChoice59Select,       // 59 select
        kChoice59GSelect,      // 59G select
        kChoice47Select,       // 47 select
        kChoiceZoneSelect,     // 21P zones
        kChoicePage1,          // pages
        kChoicePage2,          // pages
        kChoicePage3,          // pages
        kChoice50N2SelectIec,  // 50N-2 select, IEC names
        kChoiceCurveShort,     // second forms of the curve and 81 texts that some relay variants show
        kChoice51NCurveShort,  //
        kChoiceInstCurveShort, //
        kChoice81SelectShort,  //
        kChoiceArrays
    };

    // Curve and element names that the overcurrent and recloser dialogs and the settings report read.
    static const char* const kCurveNames[13];
    static const char* const kRecloserCurveLetters[13];
    static const char* const kRecloserCurveNumbers[11];
    static const char* const kAnsiVoltageNames[6];
    static const char* const kIecVoltageNames[6];
    static const char* const kTorqueAngles[4];

    CSettings() = default;

    // Stores the group id and every default (some follow the IEC range-table flag and the range flags of the
    // context); loads the choice texts.
    void Initialize(const IRecordContext& context, int32_t nGroupId);

    // Copies the relay facts of the document into the group, derives the document's catalog option flags (from
    // the catalog number, or with a file opened off line from the group's kCatalogOptionBits) and adjusts the
    // values that depend on them.
    void SetFlags(ISettingsGroupContext& context);

    // Fills the companion with range rows for the relay facts the group holds (ANSI table, or SetIECIndex when
    // the group's IEC flag is set) and recomputes the reach and supervision defaults.
    void SetIndex(ISettingsGroupContext& context);
    void SetIECIndex(ISettingsGroupContext& context);

    // The 133 persisted values as 32-bit values, in the relay's stream order. Loading is all or nothing.
    void Serialize(CArchive& ar) override;

    // Copies the values of source, all but the two derived ones; relay facts, password, companion and texts
    // stay as they are.
    void CopyValues(const CSettings& source);

    // Index entry that names the range row of value v, or -1 when the value has none.
    static int IndexEntryOf(int nValue);

    CSettingsIndex m_index;              // slots 1-89; never loaded
    int32_t m_nReplyHeader = 0;          // slot 90: first byte of the relay's reply
    int32_t m_nGroupId = 0;              // slot 91: kGroupPrimary, kGroupAlternate1 or kGroupAlternate2
    char m_szCatalog[kCatalogSize] = {}; // slots 92-96: the document's catalog number
    std::string m_strPassword;           // slot 97; never stored in files
    int32_t m_nRelayType = 0;            // slot 98: the document's relay type code
    float m_fFirmware = 0.0f;            // slot 99: the document's firmware version
    int32_t m_bIecTable = 0;             // slot 100: the document's IEC range-table flag
    int32_t m_bSpecialFirmware = 0;      // slot 101: the document's special-firmware flag
    int32_t m_alValue[kValues] = {};     // slots 102-236 (EValue)
    std::vector<std::string> m_astrChoice[kChoiceArrays]; // slots 237-349 (EChoice)

private:
    char CatalogChar(size_t nPosition) const;
    // The entries that the ANSI and IEC tables fill alike.
    void SetSharedIndex(const CCatalogFlags& flags);
    // The reach and supervision defaults of the phase range, and with them the zones unless the group came
    // from a file.
    void SetZoneDefaults(const CCatalogFlags& flags, bool bOpenedFromFile);
};
