#pragma once

#include "vyrpad/records/VyrRecordIndex.h"

#include "quorel/records/Object.h"

#include <cstdint>
#include <span>
#include <string>

namespace vyr
{
class IVyrRecordContext;

// One protection settings group of a VYR relay: the differential element (87T/87H), the overcurrent elements
// of windings 1 to 3, the ground elements, the disturbance and level detectors, and the option flags that the
// catalog number implies. Streams "Primary Settings", "Alt1 Settings" and "Alt2 Settings".
class CVyrSettings : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrSettings)

    enum EGroup
    {
        kGroupPrimary = 8,
        kGroupAlternate1 = 9,
        kGroupAlternate2 = 10,
    };

    // The values of one winding block, in record order. "Curve" values are positions in the time-overcurrent
    // or instantaneous list, 150 values in the enable list; the time dial and the delay of a time element
    // share one place on the relay, chosen by the curve.
    enum EWindingValue
    {
        k51PCurve,
        k51PPickup,
        k51PTimeDial,
        k51PDelay,
        k50PCurve,
        k50PPickupX,
        k50PTimeDial,
        k50PDelay,
        k150PCurve,
        k150PPickupX,
        k150PTimeDelay,
        k46Curve,
        k46Pickup,
        k46TimeDial,
        k46Delay,
        k51NCurve, // winding 2: 51G-2
        k51NPickup,
        k51NTimeDial,
        k51NDelay,
        k50NCurve, // winding 2: 50G-2
        k50NPickupX,
        k50NTimeDial,
        k50NDelay,
        k150NCurve, // winding 2: 150G-2
        k150NPickupX,
        k150NTimeDelay,
        kWindingValues
    };

    // Entries of the index companion (W1 to W3: winding). Entries not named here stand for choice values and
    // are never written.
    enum EIndexEntry
    {
        kIx87TMinIOperate = 0,
        kIx87TPercentSlope = 1,
        kIx87T2ndHarmonic = 2,
        kIx87T5thHarmonic = 3,
        kIx87TAllHarmonic = 4,
        kIx87HIOperate = 5,
        kIx87TTapW1 = 6,
        kIx51PPickupW1 = 7,
        kIx51PTimeDialW1 = 8,
        kIx51PDelayW1 = 9,
        kIx50PPickupXW1 = 10,
        kIx50PTimeDialW1 = 11,
        kIx50PDelayW1 = 12,
        kIx150PPickupXW1 = 13,
        kIx150PDelayW1 = 14,
        kIx46PickupW1 = 15,
        kIx46TimeDialW1 = 16,
        kIx46DelayW1 = 17,
        kIx51NPickupW1 = 18,
        kIx51NTimeDialW1 = 19,
        kIx51NDelayW1 = 20,
        kIx50NPickupXW1 = 21,
        kIx50NTimeDialW1 = 22,
        kIx50NDelayW1 = 23,
        kIx150NPickupXW1 = 24,
        kIx150NDelayW1 = 25,
        kIx87TTapW2 = 26,
        kIx51PPickupW2 = 27,
        kIx51PTimeDialW2 = 28,
        kIx51PDelayW2 = 29,
        kIx50PPickupXW2 = 30,
        kIx50PTimeDialW2 = 31,
        kIx50PDelayW2 = 32,
        kIx150PPickupXW2 = 33,
        kIx150PDelayW2 = 34,
        kIx46PickupW2 = 36,
        kIx46TimeDialW2 = 37,
        kIx46DelayW2 = 38,
        kIx51NPickupW2 = 39,
        kIx51NTimeDialW2 = 40,
        kIx51NDelayW2 = 41,
        kIx50NPickupXW2 = 42,
        kIx50NTimeDialW2 = 43,
        kIx50NDelayW2 = 44,
        kIx150NPickupXW2 = 45,
        kIx150NDelayW2 = 46,
        kIxDisturb2PickupX = 47,
        kIxLevelDetect1PickupX = 49,
        kIxLevelDetect2PickupX = 50,
        kIx87TTapW3 = 51, // entry 52 holds the same row
        kIx51PPickupW3 = 54,
        kIx51PTimeDialW3 = 55,
        kIx51PDelayW3 = 56,
        kIx50PPickupXW3 = 58,
        kIx50PTimeDialW3 = 59,
        kIx50PDelayW3 = 60,
        kIx150PPickupXW3 = 62,
        kIx150PDelayW3 = 63,
        kIx46PickupW3 = 65,
        kIx46TimeDialW3 = 66,
        kIx46DelayW3 = 67,
        kIx51NPickupW3 = 69,
        kIx51NTimeDialW3 = 70,
        kIx51NDelayW3 = 71,
        kIx50NPickupXW3 = 73,
        kIx50NTimeDialW3 = 74,
        kIx50NDelayW3 = 75,
        kIx150NPickupXW3 = 77,
        kIx150NDelayW3 = 78,
        kIxDisturb3PickupX = 79,
        kIxLevelDetect3PickupX = 80,
        kIx51GPickup = 82,
        kIx51GTimeDial = 83,
        kIx51GDelay = 84,
        kIx50GPickupX = 86,
        kIx50GTimeDial = 87,
        kIx50GDelay = 88,
        kIx150GPickupX = 90,
        kIx150GDelay = 91,
    };

    static constexpr int kStoredValues = 105;
    static constexpr int kShortCurveNames = 11;
    // A level detector at this value is disabled.
    static constexpr int32_t kLevelDetectDisabled = 201;

    // Loads the short curve names; values 0, option flags cleared.
    CVyrSettings();

    // Stores the group (kGroupPrimary ...) and sets every default; clears every option flag but the
    // user-curves flag.
    void Initialize(int group);
    // Option flags from the catalog number: character 11 '1' sets the user-curves flag (never cleared here);
    // character 4 (the current range) sets the range and one-ampere flags its table names and leaves the
    // others as they are.
    void SetFlags(const IVyrRecordContext& context);
    // The index companion from the option flags.
    void SetIndex();
    // Copies the 105 stored values and the eleven option flags of another group; group, relay type, password,
    // relay bytes, index companion and texts stay.
    void CopySettings(const CVyrSettings& from);
    // The 105 stored values, 32 bits each (420 bytes): the 87T curve to Disturb-2 in record order; the 87T-3
    // tap to the 51G curve in record order; the 51G, 50G and 150G values after the 51G curve; Level Detect-1
    // and -2 last. Loading is all or nothing.
    void Serialize(CArchive& ar) override;

    // The shared choice lists. The three curve lists end with "User Curve 1" to "User Curve 3" when userCurves.
    static std::span<const char* const> GetTimeOvercurrentCurves(bool userCurves); // 51P, 46, 51N, 51G
    static std::span<const char* const> GetInstantaneousCurves(bool userCurves);   // 50P, 50N, 50G
    static std::span<const char* const> GetDifferentialCurves(bool userCurves);    // 87T
    static std::span<const char* const> GetRestraintModes();                       // 87T
    static std::span<const char* const> GetEnableChoices();                        // 150P, 150N, 150G

    // The members keep the record's order; the comments give the slot by which the protocol library's
    // settings tables name each of them.
    CVyrSettingsIndex m_index;                          // never stored
    std::string m_strPassword;                          // slot 94: relay password of SendVyrSettings
    int32_t m_nGroup = 0;                               // slot 95: kGroupPrimary ... kGroupAlternate2
    int32_t m_nRelayType = 0;                           // slot 96: model code, stored before every transfer
    int32_t m_nRelayStatus = 0;                         // slot 97: first byte of the relay's settings reply
    int32_t m_l87TCurve = 0;                            // slot 98: differential curve list
    int32_t m_l87TMinIOperate = 0;                      // slot 99
    int32_t m_l87TPercentSlope = 0;                     // slot 100
    int32_t m_l87TRestraintMode = 0;                    // slot 101: restraint list
    int32_t m_l87T2ndHarmonic = 0;                      // slot 102: per cent
    int32_t m_l87T5thHarmonic = 0;                      // slot 103: per cent
    int32_t m_l87TAllHarmonic = 0;                      // slot 104: per cent
    int32_t m_l87HIOperate = 0;                         // slot 105
    int32_t m_l87T1Tap = 0;                             // slot 106: amperes
    int32_t m_alWinding1[kWindingValues] = {};          // slots 107-132
    int32_t m_l87T2Tap = 0;                             // slot 133
    int32_t m_alWinding2[kWindingValues] = {};          // slots 134-159
    int32_t m_lDisturb2PickupX = 0;                     // slot 160
    int32_t m_nRelayByte1 = 0;                          // reported by the relay; not sent, not stored
    int32_t m_lLevelDetect1PickupX = 0;                 // slot 167
    int32_t m_lLevelDetect2PickupX = 0;                 // slot 168
    int32_t m_nRelayByte2 = 0;                          // reported by the relay; not sent, not stored
    int32_t m_l87T3Tap = 0;                             // slot 170
    int32_t m_alWinding3[kWindingValues] = {};          // slots 171-196
    int32_t m_lDisturb3PickupX = 0;                     // slot 197
    int32_t m_lLevelDetect3PickupX = 0;                 // slot 198
    int32_t m_l51GCurve = 0;                            // slot 199: time-overcurrent list
    std::string m_astrShortCurveName[kShortCurveNames]; // "Extremely Inv" ... "User3"
    int32_t m_l51GPickup = 0;                           // slot 211: also the OA-G rating
    int32_t m_l51GTimeDial = 0;                         // slot 212
    int32_t m_l51GDelay = 0;                            // slot 213
    int32_t m_l50GCurve = 0;                            // slot 225: instantaneous list
    int32_t m_l50GPickupX = 0;                          // slot 226
    int32_t m_l50GTimeDial = 0;                         // slot 227
    int32_t m_l50GDelay = 0;                            // slot 228
    int32_t m_l150GCurve = 0;                           // slot 240: enable list
    int32_t m_l150GPickupX = 0;                         // slot 241
    int32_t m_l150GTimeDelay = 0;                       // slot 242

    // Option flags (1 set, 0 clear), read by the element dialogs to choose lists and rows.
    int32_t m_bUserCurves = 0;        // the curve lists include the three user curves
    int32_t m_bWdg1LowRange = 0;      // winding 1 taps and pickups on the low rows 56 and 55
    int32_t m_bWdg2LowRange = 0;      // the same for winding 2
    int32_t m_nLowRangeCode = 0;      // 0 none, 1 winding 1, 2 winding 2, 3 both
    int32_t m_bWdg1OneAmp = 0;        // winding 1 taps and pickups on rows 49 and 50
    int32_t m_bWdg2OneAmp = 0;        // the same for winding 2
    int32_t m_bWdg3OneAmp = 0;        // the same for winding 3
    int32_t m_bWdg1NeutralOneAmp = 0; // the 51N-1 pickup on row 50
    int32_t m_bWdg2NeutralOneAmp = 0; // the 51N-2 pickup on row 50
    int32_t m_bWdg3SecondFlag = 0;    // set together with the winding 3 one-ampere flag
    int32_t m_bGroundOneAmp = 0;      // the 51G pickup on row 50
};
} // namespace vyr
