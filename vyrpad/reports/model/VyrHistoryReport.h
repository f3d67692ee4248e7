#pragma once

#include "VyrReportPage.h"

#include "vyrpad/shell/VyrHistoryRecords.h"

#include <array>
#include <string>
#include <vector>

namespace vyr
{
class CSettingRangeTable;

// The record types the history report prints, in report order: from the history sheet's first page every ticked
// type (Operations Records, Operations Summary, Differential Fault, Through Fault, Harmonic Restraint Records);
// from a record page that page's type; from any other page none.
std::vector<int> VyrHistoryReportTypes(int nActiveTab, const std::array<int, kHistoryTabCount>& selected);

// The history report of the VYR relay: the history sheet's records as printed pages, one section (a page with
// its own header, the data state of its tab) per record type, each record a block of setting and plain lines.
// Construction builds it; it changes nothing of the records. A record type without records says so ("No
// OPERATION Records " and the like) and adds no page; the operations summary always has its page. The report is
// to be printed when any section produced a page: an empty type reported last no longer suppresses the others.
class CVyrHistoryReport
{
public:
    static constexpr const char* kNoOperationRecords = "No OPERATION Records ";
    static constexpr const char* kNoDiffRecords = "No Differential FAULT  Records ";
    static constexpr const char* kNoThroughFaultRecords = "No Through Fault Records ";
    static constexpr const char* kNoRestraintRecords = "No Harmonic Restraint Records ";
    // The sections' titles in the plug-in's string table.
    enum ETitleString : unsigned
    {
        IDS_RPT_DIFF_FAULT_RECORDS = 45396,
        IDS_RPT_THROUGH_FAULT_RECORDS = 45397,
        IDS_RPT_RESTRAINT_RECORDS = 45398,
        IDS_RPT_OPERATIONS_RECORD = 50440,
        IDS_RPT_OPERATIONS_SUMMARY = 50441,
    };

    // tabStates: the history sheet's data state per tab (index = record type); source: the unit the headers
    // name (its relay type code chooses the three-winding lines); table: the scale rows of the counters.
    CVyrHistoryReport(const CVyrHistoryRecords& records, const std::array<int, kHistoryTabCount>& tabStates,
                      const std::vector<int>& types, const CVyrReportSource& source, const CSettingRangeTable& table);

    CVyrReportPageList& GetPages() { return m_pages; }
    bool ShouldPrint() const { return m_pages.GetPageCount() > 0; }
    // The messages of the record types that had nothing, in report order.
    const std::vector<std::string>& GetMessages() const { return m_astrMessages; }

private:
    // A new page with the header of the section titled by string nTitle of the plug-in's table.
    CVyrReportPage& StartSection(unsigned nTitle, int nType);
    void EndSection();
    void AddOperationRecords();
    void AddOperationsSummary();
    void AddDifferentialFaultRecords();
    void AddThroughFaultRecords();
    void AddHarmonicRestraintRecords();
    void AddOperationRecord(CVyrReportPage& page, const CVyrOperationRecord& record);
    void AddDifferentialFaultRecord(CVyrReportPage& page, const CDiffRecord& record);
    void AddThroughFaultRecord(CVyrReportPage& page, const CVyrFaultRecord& record, const CFaultRecord3& winding3);
    void AddHarmonicRestraintRecord(CVyrReportPage& page, const CRestraintRecord& record);
    // The section's empty message; false.
    bool Nothing(const char* pszMessage);

    const CVyrHistoryRecords& m_records;
    const std::array<int, kHistoryTabCount>& m_anTabState;
    const CVyrReportSource& m_source;
    const CSettingRangeTable& m_table;
    bool m_bThreeWindings;
    std::unique_ptr<CVyrReportPage> m_page;
    std::vector<std::string> m_astrMessages;
    CVyrReportPageList m_pages;
};
} // namespace vyr
