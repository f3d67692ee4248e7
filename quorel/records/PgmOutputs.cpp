#include "PgmOutputs.h"

#include "FirmwareRules.h"
#include "LoadAllOrNothing.h"
#include "PgmLogicTexts.h"
#include "RecordContext.h"
#include "RecordValues.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

QUOREL_IMPLEMENT_SERIAL(CPgmOutputs, CObject, 0)

namespace
{
using CRowTable = std::array<int32_t, CPgmOutputs::kRows>;

// Logical output function codes of the map rows.
// Every catalog but the '5' and '6' families (32 rows): TRIP, CLOSE, then the functions of the default
// outputs (BFA, TCFA, 79LOA, TCC, PUA, 51P, 46), then the other codes up to 31.
constexpr CRowTable kOutputFunctionsBase = {0,  1,  26, 21, 25, 22, 24, 11, 4,  2,  3,  5,  6,  7,  8,  9,
                                            10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 27, 28, 29, 30, 31};
// '5' and '6' families before the 5.1 map, and with special firmware: codes 0 to 30 in order (31 rows).
constexpr CRowTable kOutputFunctionsClassic = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, CPgmOutputs::kUnmapped};
// The 5.1 map with the front-panel option: TRIP, CLOSE, ALARM, the trip and pickup targets, the phase,
// neutral and element targets, the six control selections, then the common alarms.
enum ERow51
{
    kRowTripTarget = 3,
    kRowPickup = 4,
    kRowPhaseA = 5,
    kRowSensitiveEarth = 16,
    kRowControl1 = 17,
};
constexpr CRowTable kOutputFunctions51 = {
    0,   1,   2,   142, 24,  18,  19,  20, 143, 144, 145, 146, 147, 148, 149, 150,
    151, 136, 137, 138, 139, 140, 141, 25, 26,  21,  22,  23,  30,  80,  27,  CPgmOutputs::kUnmapped};
static_assert(kOutputFunctions51[kRowTripTarget] == 142 && kOutputFunctions51[kRowPickup] == 24 &&
              kOutputFunctions51[kRowPhaseA] == 18 && kOutputFunctions51[kRowSensitiveEarth] == 151 &&
              kOutputFunctions51[kRowControl1] == 136);

constexpr uint32_t Driven32(int row) // 32 rows: row r owns bit r
{
    return ~(1u << row);
}
constexpr uint32_t Driven31(int row) // 31 rows: row 0 owns bit 0, row r bit r + 1
{
    return ~(1u << (row == 0 ? 0 : row + 1));
}
constexpr uint32_t kNone = CPgmOutputs::kNoRow;

// Base maps (relay type 1 rows of kOutputFunctionsBase): BKR FAIL, TCC, LOCKOUT, TRIP, TCM FAIL, PICKUP,
// TOC TRIP and 46 TRIP; no feedback mapped.
constexpr uint32_t kBaseOutputMaps[CPgmOutputs::kOutputs] = {Driven32(2), Driven32(5), Driven32(4), Driven32(0),
                                                             Driven32(3), Driven32(6), Driven32(7), Driven32(8)};
constexpr uint32_t kBaseFeedbackMaps[CPgmOutputs::kOutputs] = {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
// '5' and '6' families: output 1 is CLOSE (row 1), outputs 2 to 6 are free; outputs 7 and 8 and the
// feedbacks start free whatever the catalog's sixth character.
constexpr int kFamilyOutputs = 6;
constexpr uint32_t kFamilyOutputMaps[kFamilyOutputs] = {Driven31(1), kNone, kNone, kNone, kNone, kNone};
constexpr uint32_t kFamilyRemainingMaps[2 * CPgmOutputs::kOutputs - kFamilyOutputs] = {
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};

// Target maps of the 5.1 map, LED 1 first (labels of g_aszInputFunctionLabel); with catalog character 3 'E'
// LED 12 shows the sensitive earth target.
constexpr uint32_t kTargetMaps51[CPgmOutputs::kUserEntries] = {Driven31(kRowTripTarget),
                                                               Driven31(kRowPickup),
                                                               Driven31(kRowControl1),
                                                               Driven31(kRowControl1 + 1),
                                                               Driven31(kRowControl1 + 2),
                                                               Driven31(kRowControl1 + 3),
                                                               Driven31(kRowControl1 + 4),
                                                               Driven31(kRowControl1 + 5),
                                                               kNone,
                                                               kNone,
                                                               kNone,
                                                               kNone,
                                                               kNone,
                                                               Driven31(kRowPhaseA),
                                                               Driven31(kRowPhaseA + 1),
                                                               Driven31(kRowPhaseA + 2),
                                                               Driven31(kRowPhaseA + 3),
                                                               Driven31(kRowPhaseA + 4),
                                                               Driven31(kRowPhaseA + 5),
                                                               Driven31(kRowPhaseA + 6),
                                                               Driven31(kRowPhaseA + 7),
                                                               Driven31(kRowPhaseA + 8),
                                                               Driven31(kRowPhaseA + 9),
                                                               Driven31(kRowPhaseA + 10)};
constexpr int kSensitiveEarthTarget = 11;

constexpr const char* kBaseOutputNames[CPgmOutputs::kOutputNames] = {
    "BKR FAIL", "TCC     ", "LOCKOUT ", "TRIP    ", "TCM FAIL", "PICKUP  ", "TOC TRIP",
    "46 TRIP ", "        ", "        ", "        ", "        ", "        ", "        "};
constexpr const char* kFamilyFirstOutputName = "CLOSE   ";
constexpr const char* kOutputsBlankName = "        ";

} // namespace

void CPgmOutputs::Initialize(const IRecordContext& context)
{
    const float firmware = context.GetFirmwareVersion();
    const bool option6 = context.GetCatalogFlags().m_bCatalogOption6 != 0;
    const bool special = context.IsSpecialFirmware();
    const char catalog0 = context.GetCatalogChar(0);
    const bool sensitiveEarth = context.GetCatalogChar(3) == 'E';
    const bool family = catalog0 == '5' || catalog0 == '6';
    const bool map51 = family && HasProgrammableInputs51(firmware, option6);
    m_fFirmware = firmware;
    m_bCatalogOption6 = option6 ? 1 : 0;

    if (family)
    {
        std::copy(std::begin(kFamilyOutputMaps), std::end(kFamilyOutputMaps), m_adwOutputAnd);
        const uint32_t* remaining = kFamilyRemainingMaps;
        std::copy(remaining, remaining + (kOutputs - kFamilyOutputs), m_adwOutputAnd + kFamilyOutputs);
        std::copy(remaining + (kOutputs - kFamilyOutputs), std::end(kFamilyRemainingMaps), m_adwOutputOr);
    }
    else
    {
        std::copy(std::begin(kBaseOutputMaps), std::end(kBaseOutputMaps), m_adwOutputAnd);
        std::copy(std::begin(kBaseFeedbackMaps), std::end(kBaseFeedbackMaps), m_adwOutputOr);
    }

    if (map51)
    {
        std::copy(std::begin(kTargetMaps51), std::end(kTargetMaps51), m_adwUserMask);
        if (sensitiveEarth)
            m_adwUserMask[kSensitiveEarthTarget] = Driven31(kRowSensitiveEarth);
    }
    else
    {
        std::fill(std::begin(m_adwUserMask), std::end(m_adwUserMask), kNoRow);
    }

    for (int i = 0; i < kOutputNames; ++i)
        SetFixedText(m_aszOutputName[i],
                     family ? (i == 0 ? kFamilyFirstOutputName : kOutputsBlankName) : kBaseOutputNames[i]);
    for (int i = 0; i < kUserEntries; ++i)
        SetFixedText(m_aszUserName[i], g_aszInputFunctionLabel[i]);
    SetFixedText(m_aszUserName[kSensitiveEarthTarget], sensitiveEarth ? "SensEa" : "Blwn Fus");

    m_nOutputOption = 0;
    m_dwUserOption = 0;

    const CRowTable& functions = !family             ? kOutputFunctionsBase
                                 : map51 && !special ? kOutputFunctions51
                                                     : kOutputFunctionsClassic;
    std::copy(functions.begin(), functions.end(), m_anOutputIndex);

    if (HasOutputSoftTimers(firmware, context.GetRelayType(), special))
    {
        std::fill(std::begin(m_anTimer), std::end(m_anTimer), 0);
        std::fill(std::begin(m_anTimerB), std::end(m_anTimerB), 0);
    }
    else
    {
        std::fill(m_anTimer, m_anTimer + kOutputs, 0);
    }
}

void CPgmOutputs::SetIndex(const IRecordContext& context)
{
    const bool kzr6100 = context.GetRelayType() == 1;
    const bool iec = context.IsIecRangeTable();
    m_index.m_anRow[0] = kzr6100 != iec ? kRangeRowKzr6100 : kRangeRow;
}

void CPgmOutputs::Serialize(CArchive& ar)
{
    const IRecordContext& context = RecordContextOf(ar);
    const float firmware = ar.IsStoring() ? context.GetFirmwareVersion() : context.GetLoadFirmwareVersion();
    // A firmware number above 100 is special firmware whatever the document's flag says. Storing applies the
    // same rule as loading, so that a stream always loads with the layout it was stored with.
    const bool special = context.IsSpecialFirmware() || IsSpecialFirmwareNumber(firmware);
    const bool perOutputTimers = HasPerOutputTimers(firmware, special);
    const bool softTimers = HasOutputSoftTimers(firmware, context.GetRelayType(), special);
    const bool v5 = context.GetFileVersion() >= 5;

    auto exchange = [&](CPgmOutputs& r)
    {
        for (int n = 0; n < kOutputs; ++n)
        {
            ExchangeValue(ar, r.m_adwOutputAnd[n]);
            ExchangeValue(ar, r.m_adwOutputOr[n]);
            if (perOutputTimers)
                ExchangeValue(ar, r.m_anTimer[n]);
        }
        if (softTimers)
        {
            ExchangeValues(ar, r.m_anTimer);
            ExchangeValues(ar, r.m_anTimerB);
        }
        ExchangeValue(ar, r.m_nOutputOption);
        if (v5)
        {
            for (int i = 0; i < kUserEntries; ++i)
            {
                ExchangeValue(ar, r.m_adwUserMask[i]);
                ExchangeFixedText(ar, r.m_aszUserName[i]);
            }
        }
        ExchangeValue(ar, r.m_dwUserOption);
        ExchangeValues(ar, r.m_anOutputIndex);
        for (auto& name : r.m_aszOutputName)
            ExchangeFixedText(ar, name);
    };
    SerializeAllOrNothing(ar, *this, exchange);
}
