#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

// One block of the relay's load profile as the load-profile retrieval reads it: the header (unit name, start
// time, column scales), then up to seven rows of nine values with their times. Stores nothing.
class CLoadProfile : public CObject
{
    QUOREL_DECLARE_SERIAL(CLoadProfile)

    static constexpr int kUnitNameSize = 17;
    static constexpr int kStartTextSize = 15; // year, month, day, hour, minute; the year with three digits from 2000
    static constexpr int kColumns = 9;
    static constexpr int kRows = 7;
    static constexpr int kRowTimeSize = 12; // YYMMDDhhmm and a terminator

    int32_t m_nHeaderChoice = 0;           // slot 1: 0 reads the header with 3-6-3, other 3-6-6
    char m_szUnitName[kUnitNameSize] = {}; // slots 2-9, with the start text
    char m_szStartText[kStartTextSize] = {};
    int32_t m_alScale[kColumns] = {};            // slots 10-18: column scale factors
    char m_aszRowTime[kRows][kRowTimeSize] = {}; // slots 19-39
    int32_t m_aalValue[kRows][kColumns] = {};    // slots 40-102
    int32_t m_nLastByteCount = 0;                // slot 103: data bytes of the last block read
};
