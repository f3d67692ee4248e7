#pragma once

#include "ReportPageList.h"

class CMeteringLoad;
class CQuorelDoc;

// The kinds of the metering report: the section of one metering monitor window.
enum EMeteringReportKind : int
{
    kMeteringLoadValues = 0,   // the Load Values window's record
    kMeteringDemand = 1,       // the Demand Values window's copy in the document
    kMeteringMaxMinDemand = 2, // the Max/Min Demand Values window's two copies
    kMeteringPowerQuality = 3, // the Monitoring PQM window's copy
};

// The metering report: one page with the common report header (data from the relay) and the lines of one
// monitor window's values. Construction builds it; printing or writing it is the caller's
// (MeteringReportOutput.h). A kind outside 0 to 3 is the load values. A section whose record is missing (the
// load values without the window's record, a copy whose window is not open) gives no page.
class CMeteringReport
{
public:
    CMeteringReport(const CQuorelDoc& doc, int nKind, const CMeteringLoad* pLoad = nullptr);

    CReportPageList& GetPages() { return m_pages; }
    // Whether the section had its record and the page was made.
    bool HasPage() const { return m_pages.GetPageCount() > 0; }

private:
    void AddLoadValues(CReportPage& page, const CMeteringLoad& load);
    void AddVoltageBlock(CReportPage& page, const CMeteringLoad& load);

    const CQuorelDoc& m_doc;
    CReportPageList m_pages;
};
