/*
 * Gives the status windows their lamp lists and legends. A list asks the window's states for each
 * cell, so a refresh only has to change the states and then call RedrawEntries. AddLegend places
 * hidden frames and remembers their ids, and paintEvent later paints the lamps where those frames
 * lie. BuildList needs the list control to exist already.
 */
#include "VyrStatusMonitorDlg.h"

#include "vyrpad/controls/VyrLampList.h"

#include "quorel/common/LampStates.h"

#include "platform/ui/DialogUnits.h"

#include <QApplication>
#include <QPainter>
#include <QResizeEvent>

namespace vyr
{
CVyrLampList* CVyrStatusMonitorDlg::List(int nID) const
{
    return GetDlgItemAs<CVyrLampList>(nID);
}

CDialogTemplate::CFactory CVyrStatusMonitorDlg::StatusList(CLampStates& states)
{
    // The function captures this and the states by reference, and the list's cell source keeps the
    // reference to the states, so both must outlive the list.
    return [this, &states](QWidget* parent)
    {
        auto* list = new CVyrLampList(m_lamps, 2, parent);
        list->SetCellSource(
            [&states](int nEntry, int nColumn)
            {
                CVyrLampList::CCell cell;
                // Column 0 is the name and the other column the lamp. Each has its own test for
                // grey, so a name can stay normal beside a greyed lamp.
                if (nColumn == 0)
                {
                    cell.m_strText = states.Name(nEntry);
                    cell.m_bGrey = states.IsNameUnavailable(nEntry);
                }
                else
                {
                    cell.m_nImage = states.IsOn(nEntry) ? CLampStrip::LampOn : CLampStrip::LampOff;
                    cell.m_bGrey = states.IsUnavailable(nEntry);
                }
                return cell;
            });
        return list;
    };
}

void CVyrStatusMonitorDlg::AddLegend(CDialogTemplate& t, const CLegend& legend, int x, int y, const char* pszOff,
                                     const char* pszOn, const char* pszUnavailable)
{
    // Kept for paintEvent, which finds the frames again by these ids.
    m_legends.push_back(legend);
    const int anIDs[] = {legend.m_nOff, legend.m_nOn, legend.m_nUnavailable};
    const char* apszTexts[] = {pszOff, pszOn, pszUnavailable};
    for (int k = 0; k < 3; ++k)
    {
        // The frames only mark places, 12 units apart: with y = 228 they lie at 228, 240 and 252,
        // each with its text 16 units to the right and 2 lower.
        t.Text(anIDs[k], "").At(x, y + 12 * k, 12, 12).Hidden();
        t.Text(IDC_STATIC, apszTexts[k]).At(x + 16, y + 12 * k + 2, 130, 9);
    }
}

void CVyrStatusMonitorDlg::BuildList(int nID, const std::string& nameHeading, int nNameWidth,
                                     const std::string& statusHeading, int nStatusWidth, int nEntries)
{
    CVyrLampList* list = List(nID);
    if (!list)
        return;
    // The list counts its rows in its client area: lay it out first.
    QResizeEvent resize(list->size(), list->size());
    // sendEvent delivers the event before it returns, so the list is laid out when BuildColumns
    // runs; a posted event would arrive too late.
    QApplication::sendEvent(list, &resize);
    // The widths come in dialog units, so their size in pixels follows the window's font.
    list->BuildColumns({{nameHeading, DialogUnitsToPixelsX(nNameWidth, font())},
                        {statusHeading, DialogUnitsToPixelsX(nStatusWidth, font())}},
                       nEntries);
}

void CVyrStatusMonitorDlg::RedrawEntries(int nID, const std::vector<int>& entries)
{
    // A missing list or an empty set of entries draws nothing.
    if (CVyrLampList* list = List(nID))
        for (int nEntry : entries)
            list->RedrawEntry(nEntry);
}

void CVyrStatusMonitorDlg::paintEvent(QPaintEvent* event)
{
    // The base paints first, so that the lamps come out on top of what it draws.
    CVyrMonitorDlg::paintEvent(event);
    QPainter painter(this);
    for (const CLegend& legend : m_legends)
    {
        // The lamps are painted on the dialog itself, not on the frames; a visible frame, being a
        // child widget, would be drawn over them.
        m_lamps.DrawLegend(painter, *this, GetDlgItem(legend.m_nOff), CLampStrip::LampOff);
        m_lamps.DrawLegend(painter, *this, GetDlgItem(legend.m_nOn), CLampStrip::LampOn);
        m_lamps.DrawUnavailableLegend(painter, *this, GetDlgItem(legend.m_nUnavailable));
    }
}
} // namespace vyr
