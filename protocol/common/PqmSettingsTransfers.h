#pragma once

#include "TransferResult.h"

#include <cstdint>
#include <string_view>

class CMessObj;

// The power-quality settings of a KZR relay: one memory block of 27 words at 0x1085, committed at 0x1081.
// Words 0 to 25 carry the settings, word 26 is written as 0 and ignored on reading.

inline constexpr uint16_t kPqmSettingsAddress = 0x1085;
inline constexpr int kPqmSettingsWords = 27;

// What the block moves: the power-quality settings record's members of the same names.
struct CPqmSettingsValues
{
    int32_t m_UnitsEnabled = 0; // word 0: its low byte
    int32_t m_SagInstVoltage = 0;
    int32_t m_SagInstTimeMax = 0; // word 2: held 25 times the relay's word
    int32_t m_SagMomVoltage = 0;
    int32_t m_SagMomTimeMax = 0;
    int32_t m_SagTempVoltage = 0;
    int32_t m_SagTempTimeMax = 0;
    int32_t m_SwellInstVoltage = 0;
    int32_t m_SwellInstTimeMax = 0; // word 8: held 25 times the relay's word
    int32_t m_SwellMomVoltage = 0;
    int32_t m_SwellMomTimeMax = 0;
    int32_t m_SwellTempVoltage = 0;
    int32_t m_SwellTempTimeMax = 0;
    int32_t m_InterruptionVoltage = 0;
    int32_t m_InterruptionMomTimeMax = 0;
    int32_t m_InterruptionTempTimeMax = 0;
    int32_t m_InterruptionSustTimeMax = 0;
    int32_t m_UnderVoltageThreshold = 0;
    int32_t m_UnderVoltageTimeMax = 0;
    int32_t m_OverVoltageThreshold = 0;
    int32_t m_OverVoltageTimeMax = 0;
    int32_t m_CurrentTDDThreshold = 0;
    int32_t m_InitialPeakCurrent = 0;
    int32_t m_PeakUpdateMode = 0;
    int32_t m_VoltageTHDThreshold = 0;
    int32_t m_THDWindowType = 0;  // word 25, bit 0
    int32_t m_DemandInterval = 0; // word 25, bits 1 and 2
};

// The 27 words of the block and back. Reading: the instantaneous time maxima are the word times 25. Writing:
// the instantaneous time maxima divided by 25 (toward zero), the low byte of the units-enabled mask, one bit
// of the window type and two bits of the demand interval; every value to 16 bits.
void PqmWordsToValues(const uint16_t words[kPqmSettingsWords], CPqmSettingsValues& values);
void PqmValuesToWords(const CPqmSettingsValues& values, uint16_t words[kPqmSettingsWords]);

// Reads the block (echo checked, no block sum); the values change only when it succeeded.
CTransferResult ReadPqmSettings(CMessObj& link, CPqmSettingsValues& values);
// Writes the block (block sum, retried), then commits; a failed block sends no commit.
CTransferResult WritePqmSettings(CMessObj& link, std::string_view password, const CPqmSettingsValues& values);
