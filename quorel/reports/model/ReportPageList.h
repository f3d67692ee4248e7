#pragma once

#include "ReportPage.h"

#include <memory>
#include <vector>

// A report: its pages in output order. The list owns its pages, and through them every line.
class CReportPageList
{
public:
    // Appends a page; its index.
    int AddPage(std::unique_ptr<CReportPage> page);
    CReportPage& GetPage(int nIndex) { return *m_pages.at(static_cast<size_t>(nIndex)); }
    const CReportPage& GetPage(int nIndex) const { return *m_pages.at(static_cast<size_t>(nIndex)); }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    void RemoveAllPages() { m_pages.clear(); }

private:
    std::vector<std::unique_ptr<CReportPage>> m_pages;
};
