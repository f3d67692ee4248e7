#include "VyrMeteringReport.h"

namespace vyr
{
CVyrMeteringReport::CVyrMeteringReport(int nMode, const CVyrReportSource& source)
    : m_nMode(nMode), m_source(source), m_page(std::make_unique<CVyrReportPage>()), m_pPage(m_page.get())
{
}

CVyrReportPageList& CVyrMeteringReport::Pages()
{
    if (m_page)
        m_pages.AddPage(std::move(m_page));
    return m_pages;
}

void CVyrMeteringReport::AddLine(const std::string& strText)
{
    m_pPage->AddLine(strText);
    if (m_nMode == kVyrReportToFile)
        m_pPage->AddLine("\r\n");
}

void CVyrMeteringReport::AddTitle(const std::string& strTitle, int nDataState)
{
    m_pPage->AddReportHeader(strTitle, nDataState, m_source);
}

void CVyrMeteringReport::BuildTapReport(const CVyrTapReportValues& v)
{
    AddTitle("Calculate Tap Settings", kVyrReportNoSource);
    const auto blank = [this]() { m_pPage->AddLine("\r\n"); };
    const auto value = [this](const char* pszLabel, double d) {
        AddLine(FormatReportText("     %-30s%20.2f", pszLabel, d));
    };
    const auto text = [this](const char* pszLabel, const std::string& str) {
        AddLine(FormatReportText("     %-30s%20s", pszLabel, str.c_str()));
    };
    const auto connection = [](int n) { return std::string(n == 1 ? "Wye" : "Delta"); };
    const bool b3 = v.m_bThreeWindings;

    AddLine("Transformer Rating (MVA)");
    value("Force-Cooled", v.m_fMvaForceCooled);
    value("Self-Cooled", v.m_fMvaSelfCooled);
    AddLine("Transformer Voltage (kV)");
    value("High Side", v.m_fKvHigh);
    if (b3)
        value("Tertiary Side", v.m_fKvTertiary);
    value("Low Side", v.m_fKvLow);
    AddLine("Transformer Connection");
    text("High Side", connection(v.m_nConnHigh));
    if (b3)
        text("Tertiary Side", connection(v.m_nConnTertiary));
    text("Low Side", connection(v.m_nConnLow));
    AddLine("Percent Winding Impedance");
    value("High to Low(%)", v.m_dZHighLow);
    if (b3)
    {
        value("High to Tertiary ", v.m_dZHighTertiary);
        value("Tertiary To Low", v.m_dZTertiaryLow);
    }
    AddLine("Percent Impedance Base (MVA)");
    value("High to Low(%)", v.m_dBaseHighLow);
    if (b3)
    {
        value("High to Tertiary ", v.m_dBaseHighTertiary);
        value("Tertiary To Low", v.m_dBaseTertiaryLow);
    }

    const auto titles = [this](const char* pszFormat, const char* a, const char* b, const char* c, const char* d) {
        AddLine(FormatReportText(pszFormat, a, b, c, d));
    };
    const auto results = [this](const char* pszFormat, const std::string& a, const std::string& b,
                                const std::string& c) {
        AddLine(FormatReportText(pszFormat, a.c_str(), b.c_str(), c.c_str()));
    };
    blank();
    AddLine(FormatReportText("%40s", "Calculation"));
    titles("     %-20s%10s%10s%10s", "Maximum Load", "IH", "IT", "IL");
    results("     %30s%10s%10s", v.m_strIH, v.m_strIT, v.m_strIL);
    titles("     %-20s%10s%10s%10s", "Maximum Through Fault", "IHF", "ITF", "ILF");
    results("     %30s%10s%10s", v.m_strIHF, v.m_strITF, v.m_strILF);
    blank();
    blank();

    AddLine("Phase CT Ratio");
    AddLine(FormatReportText("     %-30s%20.2ld", "High Side", v.m_nRatioHigh));
    if (b3)
        AddLine(FormatReportText("     %-30s%20ld", "Tertiary Side", v.m_nRatioTertiary));
    AddLine(FormatReportText("     %-30s%20ld", "Low Side", v.m_nRatioLow));
    AddLine("Phase CT Connection");
    if (b3)
    {
        text("High Side", "Wye-Wdg 1");
        text("Tertiary Side", "Wye-Wdg 3");
        text("Low Side", "Wye-Wdg 2");
    }
    else
    {
        const char* pszHigh = v.m_nCtHigh == 0   ? "Wye-Wdg 1"
                              : v.m_nCtHigh == 1 ? "Wye-Wdg 2"
                              : v.m_nCtHigh == 3 ? "Delta-Wdg 2"
                                                 : "Delta-Wdg 1";
        text("High Side", pszHigh);
        text("Low Side", v.m_nCtLow == 1 ? "Delta-Wdg 2" : "Wye-Wdg 2");
    }

    blank();
    AddLine(FormatReportText("%40s", "Calculation"));
    titles("     %-20s%11s%11s%11s", "Maximum Load CT", "IHS", "ITS", "ILS");
    results("      %30s%11s%11s", v.m_strIHS, v.m_strITS, v.m_strILS);
    titles("     %-20s%11s%11s%11s", "Maximum Through Fault", "IHFS", "ITFS", "ILFS");
    results("      %30s%11s%11s", v.m_strIHFS, v.m_strITFS, v.m_strILFS);
    titles("     %-20s%9s%11s%11s", "Apparent Relay Currents", "IHAR", "ITAR", "ILAR");
    results("      %30s%11s%11s", v.m_strIHAR, v.m_strITAR, v.m_strILAR);
    blank();

    const auto tap = [this](const char* pszLabel, const std::string& str) {
        AddLine(FormatReportText("     %-30s%10s", pszLabel, str.c_str()));
    };
    tap("Set 87T-1 To", v.m_str87T1);
    tap("Set 87T-2 To", v.m_str87T2);
    if (b3)
        tap("Set 87T-3 To", v.m_str87T3);
    tap("Set 87H To", v.m_str87H);
}
} // namespace vyr
