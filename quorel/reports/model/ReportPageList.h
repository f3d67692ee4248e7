#pragma once

#include "ReportPage.h"

#include <memory>

// A report of the program: its pages in output order. The list owns its pages, and through them every line.
class CReportPageList : public CTextReportPageList
{
public:
    // Appends a page; its index.
    int AddPage(std::unique_ptr<CReportPage> page) { return CTextReportPageList::AddPage(std::move(page)); }
    CReportPage& GetPage(int nIndex) { return static_cast<CReportPage&>(CTextReportPageList::GetPage(nIndex)); }
    const CReportPage& GetPage(int nIndex) const
    {
        return static_cast<const CReportPage&>(CTextReportPageList::GetPage(nIndex));
    }
};
