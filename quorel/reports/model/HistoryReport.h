#pragma once

#include "ReportPageList.h"

#include <string>
#include <vector>

class CCounter;
class CQuorelDoc;

// The sections of the history report, each one page with its own header.
enum EHistorySection : int
{
    kHistorySectionFaultRecords,
    kHistorySectionFaultSummary,
    kHistorySectionOperationRecords,
    kHistorySectionUnreportedOperations,
    kHistorySectionOperationsSummary,
};

// What the History sheet tells the report: its active tab (0 the first page, 1 Fault Summary, 2 Fault Records,
// 3 Operations Records, 4 Operations Summary), the kinds ticked on its first page and whether the operation
// records are the unreported ones.
struct CHistoryReportChoice
{
    int m_nActiveTab = 0;
    bool m_bFaultRecords = false;
    bool m_bFaultSummary = false;
    bool m_bOperationRecords = false;
    bool m_bOperationsSummary = false;
    bool m_bUnreported = false;
};

// The sections, in report order: on the first page every ticked kind (fault records, fault summary, operation
// records, operations summary); on another tab its own kind, the operation records as the unreported ones when
// they are.
std::vector<EHistorySection> ChooseHistorySections(const CHistoryReportChoice& choice);

// The history report: the KZR relay's fault records, fault summaries, operation records (all, or the unreported
// ones last fetched first) and the History window's counters as text pages. Construction builds it; printing is
// the caller's (HistoryReportOutput.h). A section without records says so ("No FAULT Records " and the like)
// and adds no page; the report is printed when the last section had something to print. Every present record
// is printed (at most 32 fault records or summaries and 256 operation records), each list ending at its first
// absent record.
class CHistoryReport
{
public:
    static constexpr const char* kNoFaultRecords = "No FAULT Records ";
    static constexpr const char* kNoFaultSummaries = "No FAULT Summary Records ";
    static constexpr const char* kNoOperationRecords = "No OPERATION Records ";
    static constexpr const char* kNoUnreportedOperations = "No Unreported OPERATION Records ";

    // counters are the History window's; nUnreported the number of unreported operation records the relay last
    // reported.
    CHistoryReport(const CQuorelDoc& doc, const CCounter& counters, const std::vector<EHistorySection>& sections,
                   int nUnreported);

    CReportPageList& GetPages() { return m_pages; }
    // Whether the report is to be printed: the last section had something to print.
    bool ShouldPrint() const { return m_bPrint; }
    // The messages of the sections that had nothing, in section order.
    const std::vector<std::string>& GetMessages() const { return m_astrMessages; }

private:
    void AddFaultRecords();
    void AddFaultSummary();
    void AddOperationRecords(bool bUnreported);
    void AddOperationsSummary();
    CReportPage& BeginPage(unsigned nTitle, int nDataState);
    void PrintRecord(CReportPage& page, int nIndex);
    bool Nothing(const char* pszMessage);

    const CQuorelDoc& m_doc;
    const CCounter& m_counters;
    int m_nUnreported;
    bool m_bPrint = true;
    std::vector<std::string> m_astrMessages;
    CReportPageList m_pages;
};
