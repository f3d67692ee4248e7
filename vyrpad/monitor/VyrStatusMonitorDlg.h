#pragma once

#include "VyrMonitorDlg.h"

#include "vyrpad/controls/VyrLampImages.h"

#include "platform/ui/DialogTemplate.h"

#include <string>
#include <vector>

class CLampStates;

namespace vyr
{
class CVyrLampList;

// The base of the plug-in's input/output status windows (Physical I/O, Logical Input Status, Logical Output
// Status): lamp lists of name and status column pairs drawn from the window's shown states, the legends' lamps
// painted over hidden frames of the template, and the refresh's redraw of only the rows whose entries changed.
class CVyrStatusMonitorDlg : public CVyrMonitorDlg
{
public:
    using CVyrMonitorDlg::CVyrMonitorDlg;

    // The list of a template id (nullptr when the window has none).
    CVyrLampList* List(int nID) const;

protected:
    // The three hidden frames of a list's legend, where the off, on and unavailable lamps are drawn.
    struct CLegend
    {
        int m_nOff, m_nOn, m_nUnavailable;
    };

    void paintEvent(QPaintEvent* event) override;

    // A lamp list of the template showing the entries of states (the window's own, kept for its life).
    CDialogTemplate::CFactory StatusList(CLampStates& states);
    // A legend's three frames, hidden, each with its text beside it, from (x, y) down in dialog units.
    void AddLegend(CDialogTemplate& t, const CLegend& legend, int x, int y, const char* pszOff, const char* pszOn,
                   const char* pszUnavailable);
    // Lays out a list once the window has its size: its column pairs (widths in dialog units) for its entries.
    void BuildList(int nID, const std::string& nameHeading, int nNameWidth, const std::string& statusHeading,
                   int nStatusWidth, int nEntries);
    // Draws the rows of the changed entries of a list again.
    void RedrawEntries(int nID, const std::vector<int>& entries);

    CVyrLampImages m_lamps;

private:
    std::vector<CLegend> m_legends;
};
} // namespace vyr
