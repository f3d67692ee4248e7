#include "DialogRegistry.h"

#include "DialogRows.h"

#include "resources/quorel/QuorelResources.h"

#include <algorithm>
#include <tuple>

namespace
{
// Every area's list, joined.
std::vector<CDialogRow> MakeRows()
{
    std::vector<CDialogRow> rows;
    for (auto list :
         {FrameDialogRows, StartDialogRows, ConnectDialogRows, ControlDialogRows, SettingsDialogRows,
          ElementsDialogRows, MonitorDialogRows, HistoryDialogRows, CaptureDialogRows, ProgressDialogRows,
          VyrStartDialogRows, VyrConnectDialogRows, VyrControlDialogRows, VyrMonitorDialogRows, VyrHistoryDialogRows,
          VyrElementsDialogRows, VyrSettingsDialogRows, VyrCaptureDialogRows, VyrControlsDialogRows})
        for (CDialogRow& row : list())
            rows.push_back(std::move(row));
    return rows;
}
} // namespace

const std::vector<CDialogRow>& DialogRegistry()
{
    QuorelResources();
    // Rows are written in their areas' lists; the dump and the sweep list them in a fixed order: the program's,
    // then each plug-in's, each in template order with windows without a template last.
    static const std::vector<CDialogRow> rows = []
    {
        std::vector<CDialogRow> made = MakeRows();
        std::stable_sort(made.begin(), made.end(),
                         [](const CDialogRow& a, const CDialogRow& b)
                         {
                             auto key = [](const CDialogRow& r)
                             { return std::tuple(r.m_strModule != kProgramModule, r.m_nTemplate == 0, r.m_nTemplate); };
                             return key(a) < key(b);
                         });
        return made;
    }();
    return rows;
}

const CDialogRow* FindDialogRow(int nTemplate, const std::string& module)
{
    for (const CDialogRow& row : DialogRegistry())
        if (row.m_nTemplate == nTemplate && row.m_strModule == module)
            return &row;
    return nullptr;
}
