#pragma once

#include <string>
#include <vector>

namespace vyr
{
// The nameplate of a power transformer and the CTs chosen for it, as the tap calculator reads them.
struct CTapInputs
{
    float m_fMvaForceCooled = 0;
    float m_fMvaSelfCooled = 0;
    float m_fKvHigh = 0;
    float m_fKvTertiary = 0;
    float m_fKvLow = 0;
    int m_nConnHigh = 0; // transformer connection: 0 "Delta", 1 "Wye"
    int m_nConnTertiary = 0;
    int m_nConnLow = 0;
    double m_dZHighLow = 0; // percent winding impedances, 0 to 100
    double m_dZHighTertiary = 0;
    double m_dZTertiaryLow = 0;
    double m_dBaseHighLow = 0; // their bases in MVA, 0 to 100
    double m_dBaseHighTertiary = 0;
    double m_dBaseTertiaryLow = 0;
    unsigned m_nRatioHigh = 1; // phase CT ratios: 1 to 2000 (tertiary 0 to 2000)
    unsigned m_nRatioTertiary = 1;
    unsigned m_nRatioLow = 1;
    int m_nCtHigh = 0; // index in the high-side CT connection list
    int m_nCtTertiary = 0;
    int m_nCtLow = 0; // index in the low-side CT connection list
};

// A relay winding's limits, by its current range.
struct CTapWindingLimits
{
    float m_fMaxTap = 9.0f;
    float m_fMinTap = 2.0f;
    float m_fRating = 16.0f;     // continuous input rating in amperes
    float m_fWarnLimit = 100.0f; // through-fault CT current that deserves a warning
    bool m_bOneAmp = false;
};

// The results of the tap calculator. The currents in amperes, the taps in per unit of the relay input.
struct CTapResults
{
    float m_fIH = 0, m_fIT = 0, m_fIL = 0, m_fIHF = 0, m_fITF = 0, m_fILF = 0;
    float m_fIHS = 0, m_fITS = 0, m_fILS = 0, m_fIHFS = 0, m_fITFS = 0, m_fILFS = 0;
    float m_fIHAR = 0, m_fITAR = 0, m_fILAR = 0;
    float m_fTap1 = 0, m_fTap2 = 0, m_fTap3 = 0, m_f87H = 0;
    bool m_bFailed = false;
    std::vector<int> m_anMessages; // the numbers of the warnings shown, in order (see TapMessageText)
};

// The texts the calculator shows for its results.
struct CTapTexts
{
    std::string m_strIH, m_strIT, m_strIL, m_strIHF, m_strITF, m_strILF;
    std::string m_strIHS, m_strITS, m_strILS, m_strIHFS, m_strITFS, m_strILFS;
    std::string m_strIHAR, m_strITAR, m_strILAR;
    std::string m_str87T1, m_str87T2, m_str87T3, m_str87H;
};

// The transformer tap calculator's rules: from the nameplate and the CTs, the load and through-fault currents,
// the CT and apparent relay currents, the winding taps and the unrestrained differential setting, checked
// against the relay's inputs. Nothing here touches the relay or its settings.
class CTapCalculator
{
public:
    // bThreeWindings: winding 1 is the high side, 2 the low side and 3 the tertiary; otherwise windings 1 and 2,
    // either of which may carry the high side. strCatalog: the unit's catalog number, whose fifth character says
    // which windings are in the 1 A range.
    CTapCalculator(bool bThreeWindings, const std::string& strCatalog);

    bool HasThreeWindings() const { return m_bThreeWindings; }
    const CTapWindingLimits& Limits(int nWinding) const { return m_limits[nWinding - 1]; }

    // The entries of the CT connection lists; the low side's depend on the high side's choice.
    std::vector<std::string> HighCtEntries() const;
    std::vector<std::string> LowCtEntries(int nHighChoice) const;
    std::vector<std::string> TertiaryCtEntries() const;

    // The load and through-fault currents (the upper Calculate).
    void CalculateCurrents(const CTapInputs& in, CTapResults& out) const;
    // Everything (the lower Calculate): the currents, the CT and relay currents, the taps and 87H, and the
    // checks, whose warnings go to out.m_anMessages; a failed check sets out.m_bFailed and ends the calculation.
    void CalculateTaps(const CTapInputs& in, CTapResults& out) const;

    // The texts of the upper display: the six currents " %.2f".
    static void FormatCurrents(const CTapResults& r, CTapTexts& texts);
    // The texts of the lower display; a failed calculation shows 0.0 for the taps and 87H.
    static void FormatTaps(const CTapResults& r, CTapTexts& texts);

    // Out-of-range inputs, each as the prompt that names its range; empty when all are in range.
    static std::vector<std::string> RangeProblems(const CTapInputs& in, bool bThreeWindings);

private:
    void CalculateTwoWindingTaps(const CTapInputs& in, CTapResults& out) const;
    void CalculateThreeWindingTaps(const CTapInputs& in, CTapResults& out) const;

    bool m_bThreeWindings;
    CTapWindingLimits m_limits[3];
};

// The text of a tap calculator warning by its number (6 to 23).
const char* TapMessageText(int nMessage);

// The square root of three as the calculator uses it (single precision).
inline constexpr float kTapSqrt3 = 1.732051f;
} // namespace vyr
