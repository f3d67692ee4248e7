#pragma once

#include "quorel/records/Alarm.h"
#include "quorel/records/BftData.h"
#include "quorel/records/Config.h"
#include "quorel/records/GlobRegMapping.h"
#include "quorel/records/MasterTrip.h"
#include "quorel/records/PgmInputs.h"
#include "quorel/records/PgmOutputs.h"
#include "quorel/records/UserReg.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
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

// A configuration: the unit name "FEEDER 7", the password "T3ST" changed to "NEW1", every word its own.
inline CConfig SampleConfig(float firmware)
{
    CConfig r;
    r.m_strPassword = "ABCD";
    r.m_fFirmware = firmware;
    for (int i = 0; i < CConfig::kConfigValues; ++i)
        r.m_alConfig[i] = 0x0100 * i + 3;
    PutSampleName(r.m_szUnitName, "FEEDER 7");
    r.m_nVbusRatio = 1200;
    r.m_nSlowTripTime = 12;
    r.m_nLcdContrast = 32;
    r.m_nOciButtons = 1;
    r.m_nBreakerButton = 2;
    PutSampleName(r.m_szPassword1, "T3ST");
    PutSampleName(r.m_szPassword2, "NEW1");
    r.m_bSendNewPassword = 1;
    const int32_t extended[CConfig::kExtendedValues] = {2, 3, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 0, 1};
    std::copy(std::begin(extended), std::end(extended), r.m_alExtended);
    return r;
}

// The alarm words 0x1000 and up.
inline CAlarm SampleAlarm()
{
    CAlarm r;
    r.m_strPassword = "ABCD";
    for (int i = 0; i < CAlarm::kAlarms; ++i)
        r.m_alAlarm[i] = 0x1000 + i;
    return r;
}

// A master trip mask with bits in its second and third bytes only.
inline CMasterTrip SampleTrip()
{
    CMasterTrip r;
    r.m_strPassword = "ABCD";
    r.m_dwTripMask = 0x00FF0700;
    return r;
}

// Breaker failure values; the dropout delays 260 and 49 are not multiples of the relay's step of 25.
inline CBftData SampleBft()
{
    CBftData r;
    r.m_strPassword = "ABCD";
    const int32_t values[9] = {1, 300, 260, 5, 1000, 49, 3, 70, 80};
    std::copy(std::begin(values), std::end(values), r.m_alBft);
    return r;
}

// A global register map: register numbers up to 9340 run past one byte.
inline CGlobRegMapping SampleGlobalRegisters()
{
    CGlobRegMapping r;
    r.m_strPassword = "ABCD";
    r.m_nMapHeader1 = 0x8001;
    r.m_nMapHeader2 = 5;
    for (int i = 0; i < 32; ++i)
        r.m_alRegister[i] = 40 + 300 * i;
    return r;
}

// User registers: each row of the 32 registers its own pattern, the source addresses counting down from 9999.
inline CUserReg SampleUserRegisters()
{
    CUserReg r;
    r.Initialize();
    r.m_strPassword = "ABCD";
    for (int n = 0; n < 32; ++n)
    {
        r.m_aalRegister[CUserReg::kRowScale][n] = 1000 + n;
        r.m_aalRegister[CUserReg::kRowSourceAddress][n] = 9999 - n;
        r.m_aalRegister[CUserReg::kRowDestinationType][n] = n % 13;
        r.m_aalRegister[CUserReg::kRowDestinationSize][n] = n % 6;
        r.m_aalRegister[CUserReg::kRowSourceScaleType][n] = n % 7;
        r.m_aalRegister[CUserReg::kRowSourceDataType][n] = n % 5;
    }
    return r;
}
