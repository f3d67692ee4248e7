// The settings report's DNP section: the parameters with the page's lists and the point map.
#include "SettingsReportGolden.h"

#include "quorel/records/DNPParameters.h"

#include <iterator>

namespace
{
// Prepares a KZR6100X with initialized DNP parameters, renders the DNP page and checks its
// parameter lines and the table of mapped points. The fixture's selection names the page as the
// active one, since a tick does not bring this section up. Tests write list indexes into m_nParams
// and points into m_aMappedList before they render, and an index without a text is still stored
// unchanged afterwards.
struct DnpSectionFixture : SettingsGoldenFixture
{
    DnpSectionFixture()
    {
        doc.m_model.m_nRelayType = kKzr6100X;
        doc.m_model.m_fFirmware = 5.41f;
        doc.m_model.m_strCatalog = "830E1432-51111";
        doc.m_dnpParameters.Initialize();
        selection.m_eActivePage = ESettingsReportPage::kDnpParameters;
    }

    // nPoint is the number printed under Old Pnt#. The new number is not passed in: it follows
    // from the point's place in its list, counted from zero and including the points that are not
    // printed.
    static CPointMapData DnpPoint(const char* pszType, int32_t nPoint, const char* pszClass, const char* pszVariable)
    {
        CPointMapData point;
        point.m_strType = pszType;
        point.m_nPoint = nPoint;
        point.m_strClass = pszClass;
        point.m_strVariable = pszVariable;
        return point;
    }

    CReportSelection selection;
};

TEST_F(DnpSectionFixture, ParametersAndPointMap)
{
    CDNPParameters& dnp = doc.m_dnpParameters;
    doc.m_model.m_anTabState[kTabDnpParameters] = kDataFromRelay;
    dnp.m_nParams[0] = 1;  // Enabled (DNP3.0)
    dnp.m_nParams[20] = 3; // frozen counter " 10  "
    dnp.m_nParams[23] = 5; // analog input: outside its five entries
    dnp.m_aMappedList[0] = {DnpPoint("BI", 4, "1", "52A Breaker Closed"), DnpPoint("BI", 9, "0", "NONE"),
                            DnpPoint("BI", 12, "2", "Trip Output")};
    // NONE is recognised anywhere in a name, not just as the whole name, so neither of these two
    // points is printed.
    dnp.m_aMappedList[3] = {DnpPoint("AI", 0, "3", "NONE spare"), DnpPoint("AI", 1, "3", "UNUSED NONE")};
    dnp.m_aMappedList[5] = {DnpPoint("CNT", 100, "0", "Breaker Operations")};
    ExpectGolden(selection, "DnpSettings.txt");

    const std::string text = SectionText(selection);
    EXPECT_NE(text.find("\r\nUnsolicited Response Enable              Enabled (DNP3.0)\r\n"), std::string::npos);
    // " 10  " loses its leading blank; a stored index outside the list shows "?".
    EXPECT_NE(text.find("\r\nDefault Frozen Counter Variation         10  \r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nAnalog Var                               ?\r\n"), std::string::npos);
    EXPECT_EQ(dnp.m_nParams[23], 5);
    // The third point of the list keeps new number 2 although the second is not listed.
    EXPECT_NE(text.find("BI              2        12               2      Trip Output\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("NONE"), std::string::npos);
}

TEST_F(DnpSectionFixture, AListOfUnusedPointsAddsOnlyItsClosingLine)
{
    CDNPParameters& dnp = doc.m_dnpParameters;
    for (CPointMapData::CList& list : dnp.m_aMappedList)
        list.clear();
    // With all lists cleared this text is the baseline; comparing with it shows that skipped
    // points leave no trace, not even a blank line.
    const std::string empty = SectionText(selection);
    dnp.m_aMappedList[2] = {DnpPoint("BO", 1, "0", "NONE"), DnpPoint("BO", 2, "0", "NONE")};
    EXPECT_EQ(SectionText(selection), empty);
    // Ten closing lines after the heading.
    const std::string strHeading = "Dnp Type     New Pnt#  Old Pnt#    Class Type    Variable Name \r\n";
    std::string strClosing;
    // Each list closes with one line break even when it has no points, so the size of the array
    // gives the number to expect.
    for (size_t n = 0; n < std::size(dnp.m_aMappedList); ++n)
        strClosing += "\r\n";
    EXPECT_TRUE(empty.ends_with(strHeading + strClosing)) << empty;
}

TEST_F(DnpSectionFixture, OnlyTheDnpPageWritesTheSection)
{
    CReportSelection ticked;
    ticked.Tick(kTickDnpParameters);
    CSettingsReport report(doc, ticked, true);
    // A tick alone gives no page at all, not an empty one, while the same document gives one page
    // when the DNP page is active.
    EXPECT_EQ(report.GetPages().GetPageCount(), 0);
    CSettingsReport fromPage(doc, selection, false);
    EXPECT_EQ(fromPage.GetPages().GetPageCount(), 1);
}
} // namespace
