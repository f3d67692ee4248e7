/*
 * Takes over the page's ownership and returns its zero-based index, the count after the append
 * less one.
 */
#include "ReportPageList.h"

int CReportPageList::AddPage(std::unique_ptr<CReportPage> page)
{
    m_pages.push_back(std::move(page));
    return GetPageCount() - 1;
}
