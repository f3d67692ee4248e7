#pragma once

#include "RecordPage.h"

#include "quorel/records/Counter.h"

#include <functional>

// The "Counters" page (template 199): the relay's operation counters. In the settings sheet it edits the
// document's CCounter through the value editor; in the history sheet (history flag 1) it shows, read-only, the
// counters uploaded with the history. It also owns the "Operation Summary" file (".ops") of the counters.
class CCounterPage : public CRecordPage<CCounter>
{
public:
    static constexpr int kTemplate = 199;

    explicit CCounterPage(CQuorelDoc& doc);

    // 1 in the history sheet: clicks do nothing and the page shows m_pHistoryCounters.
    int m_bHistory = 0;
    CCounter* m_pHistoryCounters = nullptr;
    // What the last operation summary read named.
    std::string m_strHistoryCatalog;
    std::string m_strHistoryUnitName;

    void UpdateDisplay() override;

    // Writes the counters to an operation summary file at path: the history window's copy while a history window
    // is open, otherwise the document's (bFromHistory does not change this). 1, or 0 after "Open file failed!".
    static int WriteOperationSummary(CQuorelDoc& doc, const std::string& path, int bFromHistory);
    // The history window's counters, while one is open; the history sheet installs it.
    static std::function<CCounter*()>& HistoryCounters();
    // Reads an operation summary into the history copy and shows it; 1 (also on a page outside the history
    // sheet, which reads nothing), or 0 after a message.
    int ReadOperationSummary(const std::string& path);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnCommand(int nID, int nCode) override;
};
