/*
 * Checks the calculation that turns transformer nameplate data and CT ratios into relay currents,
 * winding taps and the 87H setting. A calculator is built for two or three windings and a catalog
 * number, which set the limits of each winding. CalculateTaps then fills a result with currents,
 * taps, message numbers and a failure flag, and the Format functions turn that result into texts,
 * so they have to run after it. The tests start from simple round ratings and change a few fields,
 * so expected values can be worked out by hand.
 */
#include "vyrpad/settings/model/TapCalculator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vyr
{
namespace
{
// The two-winding case: a 30 MVA transformer, 115 kV delta high side on winding 1, 13.8 kV wye low side, 10 %
// impedance, CT ratios 40 and 400, wye CTs.
CTapInputs TwoWindingTapInputs()
{
    CTapInputs in;
    // Rated currents come from the forced-cooled MVA and through-fault currents from the
    // self-cooled MVA. Here the two are equal, so the fault current is the rated current times
    // 100/10.
    in.m_fMvaForceCooled = in.m_fMvaSelfCooled = 30;
    in.m_fKvHigh = 115;
    in.m_fKvLow = 13.8f;
    in.m_nConnHigh = 0;
    in.m_nConnLow = 1;
    in.m_dZHighLow = 10;
    in.m_nRatioHigh = 40;
    in.m_nRatioLow = 400;
    return in;
}

TEST(TapCalculator, TwoWindingCaseGivesTheNameplateCurrentsAndTaps)
{
    const CTapCalculator calculator(false, "831R0402-61110");
    CTapResults r;
    calculator.CalculateTaps(TwoWindingTapInputs(), r);
    EXPECT_FALSE(r.m_bFailed);
    EXPECT_TRUE(r.m_anMessages.empty());
    CTapTexts t;
    CTapCalculator::FormatCurrents(r, t);
    CTapCalculator::FormatTaps(r, t);
    // 30 MVA at 115 kV is 30000 / (1.732 * 115) = 150.61 A. Through 10 % impedance the fault
    // current is ten times that, 1506.13 A, and the CT ratio of 40 leaves 3.77 A at the relay.
    EXPECT_EQ(t.m_strIH, " 150.61");
    EXPECT_EQ(t.m_strIL, " 1255.11");
    EXPECT_EQ(t.m_strIHF, " 1506.13");
    EXPECT_EQ(t.m_strILF, " 12551.09");
    EXPECT_EQ(t.m_strIT, " 0.00");
    EXPECT_EQ(t.m_strIHS, "3.77");
    EXPECT_EQ(t.m_strILS, " 3.14");
    EXPECT_EQ(t.m_strIHAR, " 3.77");
    // The wye low side is compensated by the square root of 3: 1255.11 / 400 = 3.14 A, times 1.732
    // gives 5.43 A. The delta high side stays at 3.77 A.
    EXPECT_EQ(t.m_strILAR, " 5.43");
    EXPECT_EQ(t.m_str87T1, " 3.8");
    EXPECT_EQ(t.m_str87T2, " 5.4");
    EXPECT_EQ(t.m_str87T3, " 0.0");
    // Fault current at the relay over the winding 1 tap: 1506.13 / 40 = 37.65 A, which is ten
    // times the tap.
    EXPECT_EQ(t.m_str87H, " 10.0");
}

// One case of the two-winding calculation: a change to the nameplate case and what it must give.
struct CTapCase
{
    const char* m_pszName;
    const char* m_pszCatalog;
    void (*m_fnChange)(CTapInputs&);
    std::vector<int> m_anMessages;
    bool m_bFailed;
    // Compared when the case succeeds; for a failed case the formatted texts are checked instead.
    float m_fTap1, m_fTap2, m_f87H;
};

TEST(TapCalculator, TwoWindingChecksAsATable)
{
    // A high side ratio of 5 gives 150.61 / 5 = 30.1 A, above the 16 A rating, and 3.77 A exceeds
    // the 3 A of a 1 A winding. 50 kV with ratio 2000 gives a compensated low side current of 0.30
    // A, and 3.77 / 0.30 is about 12.6, above 4.5. An impedance of 1 % makes the through fault 100
    // times the tap, above 35. Message numbers are compared in order.
    const CTapCase cases[] = {
        {"initial fields fail at the ratio (0/0)",
         "831R0402-61110",
         [](CTapInputs& in) { in = CTapInputs(); },
         {21},
         true,
         0,
         0,
         0},
        // IHAR 10, ILAR 5: T1 is brought to 9.0 and T2 with it to 4.5; 87H is held to 6 to 20.
        {"winding 1 above its range",
         "831R0402-61110",
         [](CTapInputs& in)
         {
             in.m_nConnLow = 0;
             // Chosen to give 400 A at 115 kV: 400 / 40 = 10 A for winding 1 and 400 / 80 = 5 A
             // for winding 2. Bringing 10 down to 9.0 scales both by 0.9, hence 4.5.
             in.m_fMvaForceCooled = 10.0f * 40 * 115 * kTapSqrt3 / 1000;
             in.m_fKvLow = 115;
             in.m_nRatioLow = 80;
             // With 1 MVA the through fault is about 50 A, or 1.26 A at the relay. That is far
             // below 6 times the 9.0 tap, so 87H comes out at its lower limit.
             in.m_fMvaSelfCooled = 1;
         },
         {},
         false,
         9.0f,
         4.5f,
         6.0f},
        {"high side rating exceeded",
         "831R0402-61110",
         [](CTapInputs& in) { in.m_nRatioHigh = 5; },
         {16, 13, 20},
         true,
         0,
         0,
         0},
        {"1 A winding: high side rating 3 A",
         "831R2402-61110",
         [](CTapInputs& in) { in.m_nRatioHigh = 40; },
         {17, 19, 13, 20},
         true,
         0,
         0,
         0},
        {"ratio above 4.5",
         "831R0402-61110",
         [](CTapInputs& in) { in.m_nRatioLow = 2000, in.m_fKvLow = 50; },
         {21},
         true,
         0,
         0,
         0},
        {"through fault above 35 times the tap",
         "831R0402-61110",
         [](CTapInputs& in) { in.m_dZHighLow = 1; },
         {16, 18, 23},
         true,
         0,
         0,
         0},
    };
    for (const CTapCase& c : cases)
    {
        SCOPED_TRACE(c.m_pszName);
        const CTapCalculator calculator(false, c.m_pszCatalog);
        CTapInputs in = TwoWindingTapInputs();
        c.m_fnChange(in);
        CTapResults r;
        calculator.CalculateTaps(in, r);
        EXPECT_EQ(r.m_anMessages, c.m_anMessages);
        EXPECT_EQ(r.m_bFailed, c.m_bFailed);
        if (!c.m_bFailed)
        {
            EXPECT_NEAR(r.m_fTap1, c.m_fTap1, 1e-4);
            EXPECT_NEAR(r.m_fTap2, c.m_fTap2, 1e-4);
            EXPECT_NEAR(r.m_f87H, c.m_f87H, 1e-4);
        }
        CTapTexts t;
        CTapCalculator::FormatTaps(r, t);
        if (c.m_bFailed)
        {
            EXPECT_EQ(t.m_str87T1, " 0.0");
            EXPECT_EQ(t.m_str87H, " 0.0");
        }
    }
}

TEST(TapCalculator, CompensationFollowsTheHighSideChoice)
{
    // A wye-wye transformer with a wye low CT: "Wye-Wdg 1" compensates both sides, "Wye-Wdg 2" neither.
    const CTapCalculator calculator(false, "831R0402-61110");
    CTapInputs in = TwoWindingTapInputs();
    in.m_nConnHigh = in.m_nConnLow = 1;
    CTapResults first, second;
    in.m_nCtHigh = 0;
    calculator.CalculateTaps(in, first);
    EXPECT_FLOAT_EQ(first.m_fIHAR, first.m_fIHS * kTapSqrt3);
    EXPECT_FLOAT_EQ(first.m_fILAR, first.m_fILS * kTapSqrt3);
    in.m_nCtHigh = 1;
    calculator.CalculateTaps(in, second);
    EXPECT_FLOAT_EQ(second.m_fIHAR, second.m_fIHS);
    EXPECT_FLOAT_EQ(second.m_fILAR, second.m_fILS);
    // The high side on winding 2 puts its tap on winding 2.
    EXPECT_FLOAT_EQ(second.m_fTap2, second.m_fIHAR);
    EXPECT_FLOAT_EQ(second.m_fTap1, second.m_fILAR);

    // The low side is offered the winding the high side leaves free: choice 0 takes winding 1,
    // choice 3 takes winding 2.
    EXPECT_EQ(calculator.LowCtEntries(0), (std::vector<std::string>{"Wye-Wdg 2", "Delta-Wdg 2"}));
    EXPECT_EQ(calculator.LowCtEntries(3), (std::vector<std::string>{"Wye-Wdg 1", "Delta-Wdg 1"}));
}

TEST(TapCalculator, CurrentRangeByTheCatalogsFifthCharacter)
{
    struct CRangeCase
    {
        bool m_bThree;
        const char* m_pszCatalog;
        bool m_abOneAmp[3];
    };
    // The character is read by winding count: 2 marks windings 1 and 2 on a two-winding relay and
    // none on a three-winding one. An empty catalog number gives the higher limits, 9.0 and 16.
    const CRangeCase cases[] = {
        {false, "831R2402-61110", {true, true, false}},  {false, "831R3402-61110", {false, true, false}},
        {false, "831R4402-61110", {true, false, false}}, {false, "831R0402-61110", {false, false, false}},
        {true, "831TD402-61110", {false, false, true}},  {true, "831TJ402-61110", {false, true, true}},
        {true, "831TK402-61110", {true, true, true}},    {true, "831TL402-61110", {true, false, false}},
        {true, "831T2402-61110", {false, false, false}}, {false, "", {false, false, false}},
    };
    for (const CRangeCase& c : cases)
    {
        const CTapCalculator calculator(c.m_bThree, c.m_pszCatalog);
        for (int w = 1; w <= 3; ++w)
        {
            const CTapWindingLimits& l = calculator.Limits(w);
            EXPECT_EQ(l.m_bOneAmp, c.m_abOneAmp[w - 1]) << c.m_pszCatalog << " winding " << w;
            EXPECT_FLOAT_EQ(l.m_fMaxTap, c.m_abOneAmp[w - 1] ? 1.8f : 9.0f);
            EXPECT_FLOAT_EQ(l.m_fRating, c.m_abOneAmp[w - 1] ? 3.0f : 16.0f);
        }
    }
}

TEST(TapCalculator, ThreeWindingTapsAndChecks)
{
    const CTapCalculator calculator(true, "831TC402-61110");
    CTapInputs in;
    in.m_fMvaForceCooled = in.m_fMvaSelfCooled = 30;
    in.m_fKvHigh = 115;
    in.m_fKvLow = 13.8f;
    in.m_fKvTertiary = 13.8f;
    in.m_dZHighLow = in.m_dZHighTertiary = in.m_dZTertiaryLow = 10;
    // The impedances are given on a base equal to the rating, so 10 % holds at rated current
    // without conversion.
    in.m_dBaseHighLow = in.m_dBaseHighTertiary = in.m_dBaseTertiaryLow = 30;
    in.m_nRatioHigh = 40;
    in.m_nRatioLow = 400;
    in.m_nRatioTertiary = 400;
    in.m_nConnTertiary = 1;
    CTapResults r;
    calculator.CalculateTaps(in, r);
    EXPECT_FALSE(r.m_bFailed);
    EXPECT_FLOAT_EQ(r.m_fITAR, r.m_fITS * kTapSqrt3); // a wye tertiary
    EXPECT_FLOAT_EQ(r.m_fIHAR, r.m_fIHS);
    // No tap beyond its range: the taps are the relay currents; 87H is not held to 6 to 20.
    EXPECT_FLOAT_EQ(r.m_fTap1, r.m_fIHAR);
    EXPECT_FLOAT_EQ(r.m_fTap3, r.m_fITAR);
    // 10000 is 1000, from MVA to kVA, times 100/10 for the impedance. That gives 37.65 A at the
    // relay over a tap of 3.77 A, about 10.
    EXPECT_NEAR(r.m_f87H, 30 * 10000.0f / (40 * 115 * kTapSqrt3) / r.m_fTap1, 1e-3);
    // A delta tertiary is not compensated.
    in.m_nConnTertiary = 0;
    calculator.CalculateTaps(in, r);
    EXPECT_FLOAT_EQ(r.m_fITAR, r.m_fITS);
    // Without a tertiary CT ratio its current is 0, which puts the ratios outside.
    in.m_nRatioTertiary = 0;
    // The same result object has held two successes, so the flag and the messages must come from
    // this run alone.
    calculator.CalculateTaps(in, r);
    EXPECT_TRUE(r.m_bFailed);
    EXPECT_EQ(r.m_anMessages.back(), 6);
}

TEST(TapCalculator, MessagesAndRanges)
{
    EXPECT_STREQ(TapMessageText(8), " Warning: Winding 1 CT current exceeds 20A.");
    EXPECT_STREQ(TapMessageText(23), " Warning:  The apparent relay current at calculated Max. Through Fault exceeds "
                                     "35X the Tap Setting. Please choose new CT ratios. ");
    CTapInputs in = TwoWindingTapInputs();
    EXPECT_TRUE(CTapCalculator::RangeProblems(in, false).empty());
    // Both values lie just outside, 101 over 100 and 0 under 1, and both problems are reported, so
    // the check does not stop at the first.
    in.m_dZHighLow = 101;
    in.m_nRatioLow = 0;
    EXPECT_EQ(CTapCalculator::RangeProblems(in, false),
              (std::vector<std::string>{"Please enter a number between 0 and 100.",
                                        "Please enter an integer between 1 and 2000."}));
}
} // namespace
} // namespace vyr
