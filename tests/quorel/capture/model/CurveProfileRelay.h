#pragma once

#include "quorel/link/SerialLine.h"
#include "quorel/records/CurveData.h"
#include "tests/support/OnLineKzrDocument.h"
#include "tools/relaysim/CurveDataSets.h"
#include "tools/relaysim/HistoryDataSets.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The worked example: header 1 to 4, point n with word n, A -n and B 100000 + n, tail value i = i.
inline CCurveData ExampleCurve()
{
    CCurveData curve;
    for (int i = 0; i < CCurveData::kHeaderValues; ++i)
        curve.m_CurveHeader[i] = i + 1;
    for (int n = 0; n < CCurveData::kPoints; ++n)
    {
        curve.m_CurveWord[n] = n;
        curve.m_CurveLongA[n] = -n;
        curve.m_CurveLongB[n] = 100000 + n;
    }
    for (int i = 0; i < CCurveData::kTailValues; ++i)
        curve.m_CurveBytes[i] = i;
    return curve;
}

inline void PutCurveBE(uint8_t* at, uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i, value >>= 8)
        at[i] = uint8_t(value);
}

// A curve as the relay keeps it: big-endian values, ten bytes a point, the tail's low bytes.
inline CCurveDataSets::CCurve WireCurve(const CCurveData& c)
{
    CCurveDataSets::CCurve wire;
    for (int i = 0; i < CCurveData::kHeaderValues; ++i)
        PutCurveBE(&wire.m_abHeader[size_t(4 * i)], uint32_t(c.m_CurveHeader[i]), 4);
    for (int n = 0; n < CCurveData::kPoints; ++n)
    {
        uint8_t* point = &wire.m_abPoints[size_t(10 * n)];
        PutCurveBE(point, uint32_t(c.m_CurveWord[n]), 2);
        PutCurveBE(point + 2, uint32_t(c.m_CurveLongA[n]), 4);
        PutCurveBE(point + 6, uint32_t(c.m_CurveLongB[n]), 4);
    }
    for (int i = 0; i < CCurveData::kTailValues; ++i)
        wire.m_abTail[size_t(i)] = uint8_t(c.m_CurveBytes[i]);
    return wire;
}

inline constexpr const char* kExampleHeader = "Load Profile Data Header\r\n\r\nUnit Name :  FEEDER 12\r\n\r\n"
                                              " First Data Block Starts on  0303051430\r\n\r\n";

// The worked example: unit "FEEDER 12", start 5 March 2003 14:30, column 1 scaled by 10 and column 3 by 2.
inline CHistoryDataSets::CLoadProfile ExampleProfile()
{
    CHistoryDataSets::CLoadProfile profile;
    profile.m_strUnitName = "FEEDER 12";
    profile.m_nYear = 3;
    profile.m_nMonth = 3;
    profile.m_nDay = 5;
    profile.m_nHour = 14;
    profile.m_nMinute = 30;
    profile.m_anScale = {1, 10, 1, 2, 1, 1, 1, 1, 1};
    return profile;
}

// Its one block: 15-minute interval, record 2 first, 18 data bytes, then the start and one record's values
// 100, 2 scaled, 5 negative, 3 scaled and negative, and five zeros.
inline const std::vector<uint8_t> kExampleBlock = {0x0F, 0x00, 0x02, 0x12, 0x0E, 0x1E, 0x05, 0x03, 0x03,
                                                   0x00, 0x64, 0x80, 0x02, 0x40, 0x05, 0xC0, 0x03, 0,
                                                   0,    0,    0,    0,    0,    0,    0,    0,    0};

// Whether a relay operation left the port open (and closes it): closing nothing answers 1.
inline bool LinkLeftOpen()
{
    return CloseRelayLink(false) == 0;
}

// A document on line with the simulated KZR relay on COM1 (OnLineKzrDocument.h), the relay holding programmable
// curves and a load profile.
class CCurveProfileRelayTest : public COnLineKzrDocumentTest
{
protected:
    CCurveProfileRelayTest() : COnLineKzrDocumentTest("6100X00000111") {}
    void InstallDataSets(CRelaySim& sim) override
    {
        m_curves = CCurveDataSets::Install(sim);
        m_history = CHistoryDataSets::Install(sim);
    }

    std::shared_ptr<CCurveDataSets> m_curves;
    std::shared_ptr<CHistoryDataSets> m_history;
};
