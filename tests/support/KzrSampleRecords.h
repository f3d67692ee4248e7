#pragma once

#include "quorel/records/PgmInputs.h"
#include "quorel/records/PgmOutputs.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

// Sample KZR records for the tests that send them to a relay and read them back: every value differs from the
// others and from the defaults, so that a value taken from another place shows. The relay password is "ABCD".

// A name field: the text, cut to the field, then zeros.
template <size_t N> void PutSampleName(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// An input map. Masks E and D keep 0xFF in their low byte: the relay takes only their high byte. Input name 13
// fills its eight characters.
inline CPgmInputs SamplePgmInputs(float firmware)
{
    CPgmInputs r;
    r.m_strPassword = "ABCD";
    r.m_fFirmware = firmware;
    for (uint32_t i = 0; i < CPgmInputs::kEntries; ++i)
    {
        r.m_adwInputMaskA[i] = 0xF000 + i;
        r.m_adwInputMaskB[i] = i + 1;
        r.m_adwInputMaskC[i] = 0x0100 * i + 7;
        r.m_adwInputMaskE[i] = (0x10 + i) << 8 | 0xFF;
        r.m_adwInputMaskD[i] = (0x40 + i) << 8 | 0xFF;
    }
    r.m_dwInputSense = 0x89ABCDEF;
    for (int k = 0; k < CPgmInputs::kInputNames; ++k)
        PutSampleName(r.m_aszInputName[k], "IN" + std::to_string(k + 1));
    PutSampleName(r.m_aszInputName[12], "EIGHTCHR");
    for (int k = 0; k < CPgmInputs::kBlockNames; ++k)
        PutSampleName(r.m_aszBlockName[k], "BLK" + std::to_string(k + 1));
    return r;
}

// An output map; the option keeps to 16 bits, the part the relay reports.
inline CPgmOutputs SamplePgmOutputs(float firmware, int32_t relayType)
{
    CPgmOutputs r;
    r.m_strPassword = "ABCD";
    r.m_fFirmware = firmware;
    r.m_nRelayType = relayType;
    for (uint32_t i = 0; i < CPgmOutputs::kOutputs; ++i)
    {
        r.m_adwOutputAnd[i] = 0xA0000000 + i;
        r.m_adwOutputOr[i] = 0xB0000000 + i;
    }
    for (int32_t row = 0; row < CPgmOutputs::kRows; ++row)
        r.m_anOutputIndex[row] = row + 10;
    r.m_nOutputOption = 0x1234;
    for (int k = 0; k < CPgmOutputs::kOutputNames; ++k)
        PutSampleName(r.m_aszOutputName[k], "OUT" + std::to_string(k + 1));
    for (int32_t i = 0; i < CPgmOutputs::kTimers; ++i)
        r.m_anTimer[i] = 100 + i;
    for (int32_t i = 0; i < CPgmOutputs::kTimersB; ++i)
        r.m_anTimerB[i] = 200 + i;
    for (uint32_t k = 0; k < CPgmOutputs::kUserEntries; ++k)
    {
        PutSampleName(r.m_aszUserName[k], "LED" + std::to_string(k + 1));
        r.m_adwUserMask[k] = 0xC0000000 + k;
    }
    r.m_dwUserOption = 0x0F0F0F0F;
    return r;
}
