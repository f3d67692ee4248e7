/*
 * Works out transformer tap settings from ratings, voltages, impedances and CT ratios, for two or
 * three windings. CalculateTaps is the full path: it gets load and fault currents from
 * CalculateCurrents, divides them by the CT ratios, and hands them to the two- or three-winding
 * routine, which fits the taps to the limits and adds message numbers. CTapResults carries the
 * values between the steps, so the Format functions have to run after the calculation they print.
 * The one-amp limits are chosen in the constructor from a single catalog character.
 */
#include "TapCalculator.h"

#include "quorel/common/TextReport.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace vyr
{
namespace
{
// Taken by a winding that the catalog marks as one-amp. The 20 is also written out in messages 8,
// 10, 12, 17 and 19, which are chosen by m_bOneAmp, so limit and texts have to change together.
constexpr CTapWindingLimits kTapOneAmpLimits{1.8f, 0.4f, 3.0f, 20.0f, true};

struct CTapMessage
{
    int m_nNumber;
    const char* m_pszText;
};

constexpr CTapMessage kTapMessages[] = {
    {6, "Calculated ratio is not within 4.5:1 range. Unable to calculate Tap Settings, choose new CT ratios."},
    {7, "Warning:  Winding 1 CT current exceeds 100A."},
    {8, " Warning: Winding 1 CT current exceeds 20A."},
    {9, " Warning:  Winding 2 CT current exceeds 100A."},
    {10, " Warning:  Winding 2 CT current exceeds 20A."},
    {11, " Warning:  Winding 3 CT current exceeds 100A."},
    {12, " Warning:  Winding 3 CT current exceeds 20A."},
    {13, " Warning:  Please check if Max. CT Load on IHR exceeds the continuous rating of relay input according to "
         "unit's catalog number."},
    {14, " Warning:  Please check if Max. CT Load on ILR exceeds the continuous rating of relay input according to "
         "unit's catalog number."},
    {15, " Warning:  Please check if Max. CT Load on ITR exceeds the continuous rating of relay input according to "
         "unit's catalog number."},
    {16, " Warning:  High Side CT current exceeds 100A."},
    {17, " Warning:  High Side CT current exceeds 20A."},
    {18, " Warning:  Low Side CT current exceeds 100A."},
    {19, " Warning:  Low Side CT current exceeds 20A."},
    {20, " Warning:  Please choose new CT ratios."},
    {21, " Warning:  Calculated tap for Wdg 1 is not within tap range according to this unit's catalog number."},
    {22, " Warning:  Calculated tap for Wdg 2 is not within tap range according to this unit's catalog number."},
    {23, " Warning:  The apparent relay current at calculated Max. Through Fault exceeds 35X the Tap Setting. "
         "Please choose new CT ratios. "},
};

// MVA × 1000 / (kV × √3): a side's full-load current in amperes; 0 without a voltage.
float TapLoadCurrent(float fMva, float fKv)
{
    // 100 MVA at 138 kV gives 100000 / (138 × 1.732), about 418 A.
    return fKv == 0 ? 0.0f : fMva * 1000.0f / (fKv * kTapSqrt3);
}

float TapQuotient(float fNumerator, float fDenominator)
{
    return fDenominator == 0 ? 0.0f : fNumerator / fDenominator;
}

bool TapRatioOutside(float fNumerator, float fDenominator)
{
    // A zero denominator counts as outside instead of being divided by; a zero numerator gives 0,
    // which is below 0.22 and fails as well.
    if (fDenominator == 0)
        return true;
    const float r = fNumerator / fDenominator;
    return std::isnan(r) || r < 0.22f || r > 4.5f;
}
} // namespace

const char* TapMessageText(int nMessage)
{
    for (const CTapMessage& message : kTapMessages)
        if (message.m_nNumber == nMessage)
            return message.m_pszText;
    return "";
}

CTapCalculator::CTapCalculator(bool bThreeWindings, const std::string& strCatalog) : m_bThreeWindings(bThreeWindings)
{
    // Only the fifth character counts. With two windings '2' marks both as one-amp, '4' the first
    // and '3' the second. With three, F and K mark all, E and J windings 2 and 3, D and H winding
    // 3, and L winding 1. A shorter catalog or another character leaves the limits as they were.
    const char c = strCatalog.size() > 4 ? strCatalog[4] : '\0';
    bool abOneAmp[3] = {false, false, false};
    if (!bThreeWindings)
    {
        abOneAmp[0] = c == '2' || c == '4';
        abOneAmp[1] = c == '2' || c == '3';
    }
    else
    {
        abOneAmp[0] = c == 'F' || c == 'K' || c == 'L';
        abOneAmp[1] = c == 'E' || c == 'J' || c == 'F' || c == 'K';
        abOneAmp[2] = c == 'D' || c == 'H' || c == 'E' || c == 'J' || c == 'F' || c == 'K';
    }
    for (int n = 0; n < 3; ++n)
        if (abOneAmp[n])
            m_limits[n] = kTapOneAmpLimits;
}

std::vector<std::string> CTapCalculator::HighCtEntries() const
{
    if (m_bThreeWindings)
        return {"Wye-Wdg 1 "};
    // An entry's position is its code: CalculateTwoWindingTaps takes 0 and 1 as wye, 2 and 3 as
    // delta, and 0 and 2 as winding 1, so reordering this list would change the taps.
    return {"Wye-Wdg 1", "Wye-Wdg 2", "Delta-Wdg 1", "Delta-Wdg 2"};
}

std::vector<std::string> CTapCalculator::LowCtEntries(int nHighChoice) const
{
    if (m_bThreeWindings)
        return {" Wye-Wdg 2 "};
    // The low side is offered the winding the high side did not take. Here position 0 is wye and 1
    // is delta.
    if (nHighChoice == 0 || nHighChoice == 2)
        return {"Wye-Wdg 2", "Delta-Wdg 2"};
    return {"Wye-Wdg 1", "Delta-Wdg 1"};
}

std::vector<std::string> CTapCalculator::TertiaryCtEntries() const
{
    return {"Wye-Wdg 3 "};
}

void CTapCalculator::CalculateCurrents(const CTapInputs& in, CTapResults& out) const
{
    out.m_fIH = TapLoadCurrent(in.m_fMvaForceCooled, in.m_fKvHigh);
    out.m_fIL = TapLoadCurrent(in.m_fMvaForceCooled, in.m_fKvLow);
    out.m_fIT = m_bThreeWindings ? TapLoadCurrent(in.m_fMvaForceCooled, in.m_fKvTertiary) : 0.0f;
    if (!m_bThreeWindings)
    {
        // The self-cooled rating is the impedance base of a two-winding transformer.
        const float fZ = static_cast<float>(in.m_dZHighLow) * 0.01f;
        // Load current at the self-cooled rating over the impedance per unit: 30 MVA at 138 kV
        // with 10 percent gives 125.5 / 0.1, about 1255 A. An impedance of 0 gives 0.
        out.m_fIHF = TapQuotient(in.m_fMvaSelfCooled * 1000.0f, in.m_fKvHigh * kTapSqrt3 * fZ);
        out.m_fILF = TapQuotient(in.m_fMvaSelfCooled * 1000.0f, in.m_fKvLow * kTapSqrt3 * fZ);
        out.m_fITF = 0;
        return;
    }
    // A percentage divided by its MVA base is the impedance per unit on 100 MVA, which is why the
    // side current below is taken at 100 MVA. 8 percent on a 50 MVA base gives 0.16; at 138 kV,
    // 418 A over 0.16 is about 2615 A.
    const float zHL = in.m_dBaseHighLow == 0 ? 0.0f : static_cast<float>(in.m_dZHighLow / in.m_dBaseHighLow);
    const float zHT =
        in.m_dBaseHighTertiary == 0 ? 0.0f : static_cast<float>(in.m_dZHighTertiary / in.m_dBaseHighTertiary);
    const float zTL =
        in.m_dBaseTertiaryLow == 0 ? 0.0f : static_cast<float>(in.m_dZTertiaryLow / in.m_dBaseTertiaryLow);
    const auto side = [](float fKv) { return fKv == 0 ? 0.0f : 100.0f / (fKv * kTapSqrt3) * 1000.0f; };
    const auto term = [](float fK, float fZ) { return fZ > 0 ? fK / fZ : 0.0f; };
    const float kH = side(in.m_fKvHigh), kT = side(in.m_fKvTertiary), kL = side(in.m_fKvLow);
    // Each winding has two impedances to the others and the larger fault current counts; one that
    // is not positive adds 0.
    out.m_fIHF = std::max(term(kH, zHT), term(kH, zHL));
    out.m_fITF = std::max(term(kT, zTL), term(kT, zHT));
    out.m_fILF = std::max(term(kL, zTL), term(kL, zHL));
}

void CTapCalculator::CalculateTaps(const CTapInputs& in, CTapResults& out) const
{
    CalculateCurrents(in, out);
    // The routines below append messages, so those of an earlier calculation in the same object
    // have to go first.
    out.m_anMessages.clear();
    out.m_bFailed = false;
    out.m_fIHS = TapQuotient(out.m_fIH, static_cast<float>(in.m_nRatioHigh));
    out.m_fILS = TapQuotient(out.m_fIL, static_cast<float>(in.m_nRatioLow));
    out.m_fIHFS = TapQuotient(out.m_fIHF, static_cast<float>(in.m_nRatioHigh));
    out.m_fILFS = TapQuotient(out.m_fILF, static_cast<float>(in.m_nRatioLow));
    const bool bTertiary = m_bThreeWindings && in.m_nRatioTertiary != 0;
    out.m_fITS = bTertiary ? out.m_fIT / static_cast<float>(in.m_nRatioTertiary) : 0.0f;
    out.m_fITFS = bTertiary ? out.m_fITF / static_cast<float>(in.m_nRatioTertiary) : 0.0f;
    out.m_fTap1 = out.m_fTap2 = out.m_fTap3 = out.m_f87H = 0;
    if (m_bThreeWindings)
        CalculateThreeWindingTaps(in, out);
    else
        CalculateTwoWindingTaps(in, out);
}

void CTapCalculator::CalculateTwoWindingTaps(const CTapInputs& in, CTapResults& out) const
{
    // The CT factors of delta CTs and the compensation factors of a wye-wye CT pair across a phase shift.
    const bool bHighCtWye = in.m_nCtHigh == 0 || in.m_nCtHigh == 1;
    const bool bLowCtWye = in.m_nCtLow == 0;
    const bool bHighWye = in.m_nConnHigh == 1, bLowWye = in.m_nConnLow == 1;
    // The k factors count in the rating tests and in the taps, since a delta CT delivers root 3
    // times the current. The c factors raise only the compensated currents and the taps.
    float kH = 1, kL = 1, cH = 1, cL = 1;
    if (bHighCtWye && bLowCtWye && bHighWye && !bLowWye)
        cH = kTapSqrt3;
    if (bHighCtWye && bLowCtWye && !bHighWye && bLowWye)
        cL = kTapSqrt3;
    if (bHighWye && bLowWye && bLowCtWye && in.m_nCtHigh == 0)
        cH = cL = kTapSqrt3;
    if (in.m_nCtHigh == 2 || in.m_nCtHigh == 3)
        kH = kTapSqrt3;
    if (in.m_nCtLow == 1)
        kL = kTapSqrt3;

    const int wH = (in.m_nCtHigh == 0 || in.m_nCtHigh == 2) ? 1 : 2;
    const int wL = 3 - wH;
    const CTapWindingLimits& limH = Limits(wH);
    const CTapWindingLimits& limL = Limits(wL);
    const CTapWindingLimits& lim1 = Limits(1);
    const CTapWindingLimits& lim2 = Limits(2);
    // tH and tL name the same storage as t1 and t2, in an order set by wH: with high-side choice
    // 3, wH is 2 and tH is t2. Taps are set by side but fitted by winding, because the limits
    // belong to windings.
    float afTap[3] = {0, 0, 0};
    float& tH = afTap[wH];
    float& tL = afTap[wL];
    float& t1 = afTap[1];
    float& t2 = afTap[2];
    const auto fail = [&out](std::initializer_list<int> messages)
    {
        out.m_anMessages.insert(out.m_anMessages.end(), messages);
        out.m_bFailed = true;
    };
    // The taps live in a local array, so each way out has to store them first, a failed one too.
    const auto store = [&]()
    {
        out.m_fTap1 = t1;
        out.m_fTap2 = t2;
    };

    out.m_fIHAR = out.m_fIHS * kH * cH;
    out.m_fILAR = out.m_fILS * kL * cL;
    out.m_fITAR = 0;
    tH = out.m_fIHAR;
    tL = out.m_fILAR;

    if (out.m_fIHFS > limH.m_fWarnLimit)
        out.m_anMessages.push_back(limH.m_bOneAmp ? 17 : 16);
    if (out.m_fILFS > limL.m_fWarnLimit)
        out.m_anMessages.push_back(limL.m_bOneAmp ? 19 : 18);

    if (out.m_fIHS * kH > limH.m_fRating)
        return store(), fail({13, 20});
    if (out.m_fILS * kL > limL.m_fRating)
        return store(), fail({14, 20});

    // A one-amp tap is multiplied by 5 to compare it with a five-amp one: 0.8 against 4 becomes 4
    // / 4 = 1 and passes, where the plain 0.2 would fail. A zero tap gives 0, infinity or NaN,
    // each of which fails, so the divisions below meet no zero.
    const float mH = limH.m_bOneAmp ? 5.0f : 1.0f, mL = limL.m_bOneAmp ? 5.0f : 1.0f;
    const float r = (tH * mH) / (tL * mL);
    if (std::isnan(r) || r < 0.22f || r > 4.5f)
        return store(), fail({21});

    // Both taps are scaled by one factor to keep their ratio, and the fit fails when that pushes
    // the other tap past its opposite limit. With one-amp limits of 1.8 and 0.4, taps of 2.4 and
    // 1.2 become 1.8 and 0.9. t2 is changed first because the factor needs the old t1.
    if (t1 > lim1.m_fMaxTap)
    {
        t2 = t2 * lim1.m_fMaxTap / t1;
        t1 = lim1.m_fMaxTap;
        if (t2 < lim2.m_fMinTap)
            return store(), fail({21});
    }
    else if (t1 < lim1.m_fMinTap)
    {
        t2 = t2 * lim1.m_fMinTap / t1;
        t1 = lim1.m_fMinTap;
        if (t2 > lim2.m_fMaxTap)
            return store(), fail({21});
    }
    // Fitting winding 2 may move t1 again, so t1 is checked once more.
    if (t2 > lim2.m_fMaxTap)
    {
        t1 = t1 * lim2.m_fMaxTap / t2;
        t2 = lim2.m_fMaxTap;
        if (t1 < lim1.m_fMinTap)
            return store(), fail({22});
    }
    else if (t2 < lim2.m_fMinTap)
    {
        t1 = t1 * lim2.m_fMinTap / t2;
        t2 = lim2.m_fMinTap;
        if (t1 > lim1.m_fMaxTap)
            return store(), fail({22});
    }
    store();

    // The fault currents carry the same factors as the taps, and tH and tL are the fitted values.
    // At a tap of 1.8 the limit is 63 A.
    if (out.m_fIHFS * kH * cH > 35.0f * tH || out.m_fILFS * kL * cL > 35.0f * tL)
        return fail({23});

    // Ten times the self-cooled load current at the relay, over the high-side tap: 3 A with a tap
    // of 3.75 gives 8. The clamp lifts lower values to 6, also the 0 left by a missing voltage or
    // ratio.
    float f87H = 0;
    if (in.m_fKvHigh != 0 && in.m_nRatioHigh != 0 && tH != 0)
        f87H = 10.0f * in.m_fMvaSelfCooled * cH * kH * 1000.0f /
               (static_cast<float>(in.m_nRatioHigh) * in.m_fKvHigh * kTapSqrt3) / tH;
    out.m_f87H = std::clamp(f87H, 6.0f, 20.0f);
}

void CTapCalculator::CalculateThreeWindingTaps(const CTapInputs& in, CTapResults& out) const
{
    const float fH = in.m_nConnHigh == 1 ? kTapSqrt3 : 1.0f;
    const float fL = in.m_nConnLow == 1 ? kTapSqrt3 : 1.0f;
    const float fT = in.m_nConnTertiary == 1 ? kTapSqrt3 : 1.0f;
    const float a = out.m_fIHAR = out.m_fIHS * fH;
    const float b = out.m_fILAR = out.m_fILS * fL;
    const float c = out.m_fITAR = out.m_fITS * fT;
    const CTapWindingLimits &l1 = Limits(1), &l2 = Limits(2), &l3 = Limits(3);
    float& t1 = out.m_fTap1;
    float& t2 = out.m_fTap2;
    float& t3 = out.m_fTap3;
    // At most one branch scales: it puts a largest current above its limit, or a smallest below
    // it, on that limit and moves the other two by the same factor. With one-amp limits, 2.4, 1.2
    // and 0.6 become 1.8, 0.9 and 0.45. The unscaled a, b and c stay for the ratio test.
    if (a > l1.m_fMaxTap && a > b && a > c)
        t1 = l1.m_fMaxTap, t2 = b * l1.m_fMaxTap / a, t3 = c * l1.m_fMaxTap / a;
    else if (b > l2.m_fMaxTap && b > a && b > c)
        t2 = l2.m_fMaxTap, t1 = a * l2.m_fMaxTap / b, t3 = c * l2.m_fMaxTap / b;
    else if (c > l3.m_fMaxTap && c > a && c > b)
        t3 = l3.m_fMaxTap, t1 = a * l3.m_fMaxTap / c, t2 = b * l3.m_fMaxTap / c;
    else if (a < l1.m_fMinTap && a < b && a < c)
        t1 = l1.m_fMinTap, t2 = a > 0 ? b * l1.m_fMinTap / a : 0.0f, t3 = a > 0 ? c * l1.m_fMinTap / a : 0.0f;
    else if (b < l2.m_fMinTap && b < a && b < c)
        t2 = l2.m_fMinTap, t1 = b > 0 ? a * l2.m_fMinTap / b : 0.0f, t3 = b > 0 ? c * l2.m_fMinTap / b : 0.0f;
    else if (c < l3.m_fMinTap && c < a && c < b)
        t3 = l3.m_fMinTap, t1 = c > 0 ? a * l3.m_fMinTap / c : 0.0f, t2 = c > 0 ? b * l3.m_fMinTap / c : 0.0f;
    else
        t1 = a, t2 = b, t3 = c;
    out.m_f87H = 0;
    // Computed before the tests below, so a value remains even when they fail. 30 MVA at 138 kV is
    // 125.5 A, a ratio of 40 makes it 3.14 A, and ten times that over a tap of 4 is about 7.8.
    if (in.m_fKvHigh != 0 && in.m_nRatioHigh != 0 && t1 != 0)
        out.m_f87H =
            in.m_fMvaSelfCooled * 10000.0f / (static_cast<float>(in.m_nRatioHigh) * in.m_fKvHigh * kTapSqrt3) / t1;

    if (out.m_fIHFS > l1.m_fWarnLimit)
        out.m_anMessages.push_back(l1.m_bOneAmp ? 8 : 7);
    if (out.m_fILFS > l2.m_fWarnLimit)
        out.m_anMessages.push_back(l2.m_bOneAmp ? 10 : 9);
    if (out.m_fITFS > l3.m_fWarnLimit)
        out.m_anMessages.push_back(l3.m_bOneAmp ? 12 : 11);
    if (out.m_fIHS > l1.m_fRating)
    {
        out.m_anMessages.push_back(13);
        out.m_bFailed = true;
        return;
    }
    if (out.m_fILS > l2.m_fRating)
        out.m_anMessages.push_back(14);
    if (out.m_fITS > l3.m_fRating)
        out.m_anMessages.push_back(15);
    if (TapRatioOutside(a, b) || TapRatioOutside(a, c) || TapRatioOutside(c, b))
    {
        out.m_anMessages.push_back(6);
        out.m_bFailed = true;
        return;
    }
    if (out.m_fIHFS * fH > 35.0f * t1 || out.m_fILFS * fL > 35.0f * t2 || out.m_fITFS * fT > 35.0f * t3)
    {
        out.m_anMessages.push_back(23);
        out.m_bFailed = true;
    }
}

void CTapCalculator::FormatCurrents(const CTapResults& r, CTapTexts& t)
{
    const auto text = [](float f) { return FormatReportText(" %.2f", static_cast<double>(f)); };
    t.m_strIH = text(r.m_fIH);
    t.m_strIT = text(r.m_fIT);
    t.m_strIL = text(r.m_fIL);
    t.m_strIHF = text(r.m_fIHF);
    t.m_strITF = text(r.m_fITF);
    t.m_strILF = text(r.m_fILF);
}

void CTapCalculator::FormatTaps(const CTapResults& r, CTapTexts& t)
{
    const auto text = [](const char* pszFormat, float f)
    { return FormatReportText(pszFormat, static_cast<double>(f)); };
    t.m_strIHS = text("%.2f", r.m_fIHS);
    t.m_strITS = text(" %.2f", r.m_fITS);
    t.m_strILS = text(" %.2f", r.m_fILS);
    t.m_strIHFS = text(" %.2f", r.m_fIHFS);
    t.m_strITFS = text(" %.2f", r.m_fITFS);
    t.m_strILFS = text(" %.2f", r.m_fILFS);
    t.m_strIHAR = text(" %.2f", r.m_fIHAR);
    t.m_strITAR = text(" %.2f", r.m_fITAR);
    t.m_strILAR = text(" %.2f", r.m_fILAR);
    // A failed calculation may have left taps in the results, so the failed mark decides and the
    // texts then show zero.
    t.m_str87T1 = text(" %.1f", r.m_bFailed ? 0.0f : r.m_fTap1);
    t.m_str87T2 = text(" %.1f", r.m_bFailed ? 0.0f : r.m_fTap2);
    t.m_str87T3 = text(" %.1f", r.m_bFailed ? 0.0f : r.m_fTap3);
    t.m_str87H = text(" %2.1f", r.m_bFailed ? 0.0f : r.m_f87H);
}

std::vector<std::string> CTapCalculator::RangeProblems(const CTapInputs& in, bool bThreeWindings)
{
    std::vector<std::string> problems;
    const auto percent = [&problems](double d)
    {
        // Written as a negated range so that NaN is refused too, since its comparisons are false.
        if (!(d >= 0 && d <= 100))
            problems.emplace_back("Please enter a number between 0 and 100.");
    };
    percent(in.m_dZHighLow);
    if (bThreeWindings)
    {
        for (double d : {in.m_dZHighTertiary, in.m_dZTertiaryLow, in.m_dBaseHighLow, in.m_dBaseHighTertiary,
                         in.m_dBaseTertiaryLow})
            percent(d);
    }
    const auto ratio = [&problems](unsigned n, unsigned nMin)
    {
        if (n < nMin || n > 2000)
            problems.push_back("Please enter an integer between " + std::to_string(nMin) + " and 2000.");
    };
    ratio(in.m_nRatioHigh, 1);
    // A tertiary ratio of 0 is allowed; CalculateTaps then sets that winding's secondary currents
    // to 0 without dividing.
    if (bThreeWindings)
        ratio(in.m_nRatioTertiary, 0);
    ratio(in.m_nRatioLow, 1);
    return problems;
}
} // namespace vyr
