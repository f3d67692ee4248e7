#pragma once

#include "VyrReportPage.h"

#include <functional>
#include <memory>
#include <string>

namespace vyr
{
class CVyrMeteringDemand;
class CVyrMeteringDiff;
class CVyrMeteringDiff3;
class CVyrMeteringLoad;
class CVyrMeteringLoad3;
class CVyrPeakData;

// Where a one-page report goes: the printer or a text file.
enum EVyrReportMode : int
{
    kVyrReportToPrinter = 0,
    kVyrReportToFile = 1,
};

// What the tap calculation report shows: the calculator's inputs and its result texts as shown.
struct CVyrTapReportValues
{
    bool m_bThreeWindings = false;
    float m_fMvaForceCooled = 0, m_fMvaSelfCooled = 0;
    float m_fKvHigh = 0, m_fKvTertiary = 0, m_fKvLow = 0;
    int m_nConnHigh = 0, m_nConnTertiary = 0, m_nConnLow = 0; // 1 "Wye", other "Delta"
    double m_dZHighLow = 0, m_dZHighTertiary = 0, m_dZTertiaryLow = 0;
    double m_dBaseHighLow = 0, m_dBaseHighTertiary = 0, m_dBaseTertiaryLow = 0;
    long m_nRatioHigh = 0, m_nRatioTertiary = 0, m_nRatioLow = 0;
    int m_nCtHigh = 0, m_nCtLow = 0; // the CT connection choices of a two-winding unit
    std::string m_strIH, m_strIT, m_strIL, m_strIHF, m_strITF, m_strILF;
    std::string m_strIHS, m_strITS, m_strILS, m_strIHFS, m_strITFS, m_strILFS;
    std::string m_strIHAR, m_strITAR, m_strILAR;
    std::string m_str87T1, m_str87T2, m_str87T3, m_str87H;
};

// What a metering window knows of the relay when it builds its report (what its values were read with).
struct CVyrMeteringFacts
{
    int m_nRelayType = 0; // the model code: 0 the VYR6100
    bool m_bConnected = false;
    bool m_bThreeWindings = false;
    bool m_bVoltageInputs = false;
};

// A text of the plug-in's string table by number (the metering headings' formats).
using CVyrReportTexts = std::function<std::string(unsigned)>;

// The one-page reports of the metering windows and the tap calculator. Each line is its own printed row; in
// file mode the lines are followed by line ends as each report's layout says.
class CVyrMeteringReport
{
public:
    CVyrMeteringReport(int nMode, const CVyrReportSource& source);

    // The tap calculation report (title "Calculate Tap Settings", no data source).
    void BuildTapReport(const CVyrTapReportValues& values);
    // The metering reports, from the records the window holds now (no relay read); data from the relay (23).
    // Every line is followed by a line end of its own in both modes, but where the layout ends a block.
    // "Demand Values": the current demands and, with voltage inputs, the power demands (three-phase only when
    // delta-connected).
    void BuildDemandReport(const CVyrMeteringDemand& demand, const CVyrMeteringFacts& facts,
                           const CVyrReportTexts& texts);
    // "Load Values": each winding's currents (load3 with three windings) and, with voltage inputs, voltages,
    // powers, energies, frequency and power factor (load).
    void BuildLoadReport(const CVyrMeteringLoad& load, const CVyrMeteringLoad3& load3, const CVyrMeteringFacts& facts,
                         const CVyrReportTexts& texts);
    // "Load Min/Max Demand Values": the maxima, then the minima, with their dates and times.
    void BuildMaxMinReport(const CVyrPeakData& peaks, const CVyrMeteringFacts& facts, const CVyrReportTexts& texts);
    // "Differential Values": operate currents and taps, restraints of each winding, harmonics (diff3 with three
    // windings, else diff).
    void BuildDifferentialReport(const CVyrMeteringDiff& diff, const CVyrMeteringDiff3& diff3,
                                 const CVyrMeteringFacts& facts);

    // Appends the text as a line and, in file mode, a line end after it.
    void AddLine(const std::string& strText);
    // Appends the title's report header.
    void AddTitle(const std::string& strTitle, int nDataState);

    int GetMode() const { return m_nMode; }
    CVyrReportPage& Page() { return *m_pPage; }
    // Hands the finished page to the page list (once) and returns the list.
    CVyrReportPageList& Pages();

private:
    // A metering line and the line end after it.
    void AddMeteringLine(const std::string& strText);

    int m_nMode;
    CVyrReportSource m_source;
    std::unique_ptr<CVyrReportPage> m_page;
    CVyrReportPage* m_pPage;
    CVyrReportPageList m_pages;
};

// The save dialog's filter of the metering and tap reports, in the plug-in's string table.
inline constexpr unsigned IDS_METERING_FILE_FILTER = 32804;
} // namespace vyr
