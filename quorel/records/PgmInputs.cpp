#include "PgmInputs.h"

#include "FirmwareRules.h"
#include "LoadAllOrNothing.h"
#include "PgmLogicTexts.h"
#include "RecordContext.h"
#include "RecordValues.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

QUOREL_IMPLEMENT_SERIAL(CPgmInputs, CObject, 0)

namespace
{
using CEntryTable = std::array<uint32_t, CPgmInputs::kEntries>;

// The record bit of physical inputs I1 to I8 (relay bit order of relay types 2 to 5).
constexpr int kInputBit[8] = {8, 3, 0, 1, 13, 12, 11, 10};
// The record bit of front-panel control C1.
constexpr int kControlC1Bit = 8;

// A map in which each listed entry is driven by the source of one bit, every other entry by none.
struct CDrive
{
    int m_nEntry;
    int m_nBit;
};
template <size_t N> constexpr CEntryTable MapTable(const CDrive (&drives)[N])
{
    CEntryTable table{};
    table.fill(CPgmInputs::kNoSource);
    for (const CDrive& drive : drives)
        table[size_t(drive.m_nEntry)] = CPgmInputs::kNoSource & ~(1u << drive.m_nBit);
    return table;
}
constexpr CEntryTable Filled(uint32_t value)
{
    CEntryTable table{};
    table.fill(value);
    return table;
}

// Input maps (word A).
// Every catalog but the '5' and '6' families: the relay's base map.
constexpr CEntryTable kBaseInputMap = {0xFEFF, 0xFFFE, 0xFFFD, 0xFFF7, 0xFFFB, 0xDFFF, 0xEFFF, 0xF7FF, 0xFBFF, 0xFDFF,
                                       0xFFEF, 0x7FFF, 0xBFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                                       0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFF7F, 0xFFBF, 0xFFDF};
// '5' and '6' families before the 5.1 map: inputs I1 to I8 drive entries 0 to 7 (52A, 52B, 43A, PH3, GRD,
// SCC, 79S, 79M with the identity function codes).
constexpr CEntryTable kInputMapClassic = MapTable({{0, kInputBit[0]},
                                                   {1, kInputBit[1]},
                                                   {2, kInputBit[2]},
                                                   {3, kInputBit[3]},
                                                   {4, kInputBit[4]},
                                                   {5, kInputBit[5]},
                                                   {6, kInputBit[6]},
                                                   {7, kInputBit[7]}});
// The 5.1 map: 52A and 52B from I1 and I2, 43A from no input (it is no longer a fixed contact), GRD, 50-1,
// 50-2, 50-3 and LOCAL from I3 to I7, UDI from I8.
constexpr CEntryTable kInputMap51 = MapTable({{0, kInputBit[0]},
                                              {1, kInputBit[1]},
                                              {3, kInputBit[2]},
                                              {4, kInputBit[3]},
                                              {5, kInputBit[4]},
                                              {6, kInputBit[5]},
                                              {7, kInputBit[6]},
                                              {10, kInputBit[7]}});
// The 5.1 map with the user display control: UDI comes from control C1 ("User Dsp"), so I8 drives ALT1.
constexpr CEntryTable kInputMap51UserDisplay = MapTable({{0, kInputBit[0]},
                                                         {1, kInputBit[1]},
                                                         {3, kInputBit[2]},
                                                         {4, kInputBit[3]},
                                                         {5, kInputBit[4]},
                                                         {6, kInputBit[5]},
                                                         {7, kInputBit[6]},
                                                         {8, kInputBit[7]}});
// Input and control sense (words C and D): a mapped source enables its entry when closed.
constexpr CEntryTable kSenseClosed = Filled(0xFFFF);
// Control maps (word E): no control drives an entry, or C1 drives UDI (entry 10 of the 5.1 function codes).
constexpr CEntryTable kControlMapNone = Filled(CPgmInputs::kNoSource);
constexpr CEntryTable kControlMapUserDisplay = MapTable({{10, kControlC1Bit}});

// Function codes (word B).
constexpr CEntryTable kFunctionsS1 = {8,  4,  3,  9,  10, 11, 12, 13, 17, 5,  6,  7,  18, 19, 14,
                                      15, 16, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr CEntryTable kFunctionsS2 = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                      15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
constexpr CEntryTable kFunctionsS51 = {0,  1,  2,  4,  9,  10, 11, 41, 12, 13, 38, 73, 73, 73, 73,
                                       73, 73, 73, 73, 73, 73, 73, 73, 73, 73, 73, 73, 73, 73};
constexpr CEntryTable kFunctionsS6 = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                      15, 16, 17, 18, 19, 20, 32, 33, 34, 35, 38, 41, 42, 43};
static_assert(kFunctionsS51[28] == 73 && kFunctionsS6[28] == 43);

constexpr uint32_t kAllAnd = 0xFFFFFFFF;
constexpr char kBlankName[] = "        ";
constexpr char kUserDisplayName[] = "User Dsp";

void CopyTable(uint32_t (&target)[CPgmInputs::kEntries], const CEntryTable& table)
{
    std::copy(table.begin(), table.end(), target);
}

} // namespace

void CPgmInputs::Initialize(const IRecordContext& context)
{
    const float firmware = context.GetFirmwareVersion();
    const bool option6 = context.GetCatalogFlags().m_bCatalogOption6 != 0;
    const char catalog0 = context.GetCatalogChar(0);
    const char catalog6 = context.GetCatalogChar(6);
    const bool userDisplay = catalog6 == '3' || catalog6 == '8';
    const bool new51 = HasProgrammableInputs51(firmware, option6);
    const int relayType = context.GetRelayType();
    m_fFirmware = firmware;
    m_bCatalogOption6 = option6 ? 1 : 0;

    if (catalog0 == '5' || catalog0 == '6')
    {
        CopyTable(m_adwInputMaskA, !new51 ? kInputMapClassic : userDisplay ? kInputMap51UserDisplay : kInputMap51);
        if (relayType >= 6 && relayType <= 8)
        {
            CopyTable(m_adwInputMaskB, kFunctionsS6);
        }
        else if (new51)
        {
            CopyTable(m_adwInputMaskB, kFunctionsS51);
            CopyTable(m_adwInputMaskD, kSenseClosed);
            CopyTable(m_adwInputMaskC, kSenseClosed);
            CopyTable(m_adwInputMaskE, userDisplay ? kControlMapUserDisplay : kControlMapNone);
        }
        else
        {
            const bool classicCodes = BelowProgrammableInputs51(firmware) || context.IsSpecialFirmware() || option6;
            CopyTable(m_adwInputMaskB, classicCodes ? kFunctionsS2 : kFunctionsS51);
            CopyTable(m_adwInputMaskD, kSenseClosed);
            CopyTable(m_adwInputMaskE, kControlMapNone);
            CopyTable(m_adwInputMaskC, kSenseClosed);
        }
    }
    else
    {
        CopyTable(m_adwInputMaskA, kBaseInputMap);
        CopyTable(m_adwInputMaskB, kFunctionsS1);
        CopyTable(m_adwInputMaskC, kSenseClosed);
    }

    m_dwInputSense = kAllAnd;
    for (int i = 0; i < kInputNames; ++i)
    {
        const bool contact = i < (new51 ? 2 : kContactInputNames);
        SetFixedText(m_aszInputName[i], contact ? g_aszContactInputName[i] : kBlankName);
    }
    for (int i = 0; i < kBlockNames; ++i)
        SetFixedText(m_aszBlockName[i], g_aszBlockInputName[i]);
    if (userDisplay)
        SetFixedText(m_aszBlockName[0], kUserDisplayName);
}

void CPgmInputs::Serialize(CArchive& ar)
{
    // The control words and names belong to files of version 5 and later in both directions, so that a stream
    // always loads with the layout it was stored with.
    const bool v5 = RecordContextOf(ar).GetFileVersion() >= 5;
    auto exchange = [&](CPgmInputs& r)
    {
        for (int i = 0; i < kEntries; ++i)
        {
            ExchangeValue(ar, r.m_adwInputMaskA[i]);
            ExchangeValue(ar, r.m_adwInputMaskB[i]);
            ExchangeValue(ar, r.m_adwInputMaskC[i]);
            if (v5)
            {
                ExchangeValue(ar, r.m_adwInputMaskD[i]);
                ExchangeValue(ar, r.m_adwInputMaskE[i]);
            }
        }
        ExchangeValue(ar, r.m_dwInputSense);
        for (auto& name : r.m_aszInputName)
            ExchangeFixedText(ar, name);
        if (v5)
            for (auto& name : r.m_aszBlockName)
                ExchangeFixedText(ar, name);
    };
    SerializeAllOrNothing(ar, *this, exchange);
}
