#pragma once

#include "quorel/reports/PrintSurface.h"

#include <memory>
#include <string>
#include <vector>

// A printer that records what is printed on it, sheet by sheet, and can be told to fail a step.
class CRecordingPrintSurface : public IPrintSurface
{
public:
    struct CRow
    {
        int m_nX;
        int m_nY;
        std::string m_strText;
    };
    struct CLog
    {
        std::string m_strDocName;
        std::vector<std::vector<CRow>> m_sheets; // rows of every sheet started
        int m_nSheetsEnded = 0;
        bool m_bDocEnded = false;
    };

    CRecordingPrintSurface(CLog& log, CPrintMetrics metrics) : m_log(log), m_metrics(metrics) {}

    bool m_bFailStart = false;
    bool m_bFailEndSheet = false;
    bool m_bFailEndDoc = false;

    bool StartDoc(const std::string& strDocName) override
    {
        m_log.m_strDocName = strDocName;
        return !m_bFailStart;
    }
    CPrintMetrics GetMetrics() override { return m_metrics; }
    bool StartSheet() override
    {
        m_log.m_sheets.emplace_back();
        return true;
    }
    void DrawRow(int x, int y, const std::string& strText) override
    {
        m_log.m_sheets.back().push_back({x, y, strText});
    }
    bool EndSheet() override
    {
        ++m_log.m_nSheetsEnded;
        return !m_bFailEndSheet;
    }
    bool EndDoc() override
    {
        m_log.m_bDocEnded = true;
        return !m_bFailEndDoc;
    }

private:
    CLog& m_log;
    CPrintMetrics m_metrics;
};

// Answers the print dialog with a recording printer (or a cancel); installed for its lifetime.
class CScriptedPrintService : public CPrintService
{
public:
    CScriptedPrintService() { CPrintService::Install(this); }
    ~CScriptedPrintService() override { CPrintService::Install(nullptr); }

    std::unique_ptr<IPrintSurface> ChoosePrinter(QWidget*) override
    {
        ++m_nAsked;
        if (m_bCancel)
            return nullptr;
        auto surface = std::make_unique<CRecordingPrintSurface>(m_log, m_metrics);
        surface->m_bFailStart = m_bFailStart;
        surface->m_bFailEndSheet = m_bFailEndSheet;
        surface->m_bFailEndDoc = m_bFailEndDoc;
        return surface;
    }
    void PreviewEmptySheet(QWidget*) override { ++m_nPreviews; }

    CRecordingPrintSurface::CLog m_log;
    // 600 dpi, a printable height of 6600 and rows 100 high: 64 rows a sheet.
    CPrintMetrics m_metrics{100, 600, 600, 6600};
    bool m_bCancel = false;
    bool m_bFailStart = false;
    bool m_bFailEndSheet = false;
    bool m_bFailEndDoc = false;
    int m_nAsked = 0;
    int m_nPreviews = 0; // print previews shown
};
