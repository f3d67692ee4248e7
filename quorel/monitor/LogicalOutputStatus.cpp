/*
 * The window shows the relay's logical I/O status record as one lamp for each entry of the output
 * list. The constructor gives m_ShownStates its names and its rules for unavailable entries, and
 * the template's lamp list is built on that same object. FirstFill writes the first reading
 * straight into m_ShownStates, while GetData passes later readings through the list control.
 * BuildLists sets the columns from the rows that fit and the screen's size.
 */
#include "LogicalOutputStatus.h"

#include "quorel/controls/LampListCtrl.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/monitor/model/MonitorIds.h"
#include "quorel/shell/QuorelDoc.h"

#include <QGuiApplication>
#include <QScreen>

namespace
{
// Without a primary screen this is a default QSize, -1 by -1, and BuildLists then passes those
// numbers on.
QSize PrimaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}
} // namespace

CLogicalOutputStatus::CLogicalOutputStatus(CQuorelDoc& doc, CQuorelView* pView, QWidget* pParentWnd, QSize screen)
    : CStatusMonitorDlg(IDD_LOGICAL_OUTPUT_STATUS, doc, pView, pParentWnd),
      m_screen(screen.isEmpty() ? PrimaryScreenSize() : screen),
      m_entries(doc.m_model.m_nRelayType, doc.m_model.m_fFirmware, doc.m_model.m_bSpecialFirmware != 0), m_Status(doc),
      m_ShownStates(m_entries.Entries())
{
    m_ShownStates.SetNames(m_entries.Names());
    // The rule reads the relay type and firmware each time it runs, while m_entries keeps those
    // from construction.
    m_ShownStates.SetUnavailableRule(
        [this](int nEntry)
        { return CLogicalOutputList::IsUnavailable(m_doc.m_model.m_nRelayType, m_doc.m_model.m_fFirmware, nEntry); });
    m_ShownStates.SetNameUnavailableRule(
        [this](int nEntry)
        {
            return CLogicalOutputList::IsNameUnavailable(m_doc.m_model.m_nRelayType, m_doc.m_model.m_fFirmware,
                                                         m_doc.m_model.m_flags.m_bCatalogOption6 != 0, nEntry);
        });
}

void CLogicalOutputStatus::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Logical Output Status");
    t.DialogSize(612, 346);
    t.Custom(IDC_LOGICAL_OUTPUT_LIST, LampList(m_ShownStates)).At(24, 19, 571, 290);
    AddLegend({IDC_LOGICAL_OUTPUT_OFF, IDC_LOGICAL_OUTPUT_ON, IDC_LOGICAL_OUTPUT_UNAVAILABLE});
    t.Text(IDC_LOGICAL_OUTPUT_OFF, "").At(26, 315, 12, 12).Hidden();
    t.Text(IDC_STATIC, "De-energized").At(43, 317, 56, 10);
    t.Text(IDC_LOGICAL_OUTPUT_ON, "").At(105, 315, 12, 12).Hidden();
    t.Text(IDC_STATIC, "Energized").At(123, 317, 44, 10);
    t.Text(IDC_LOGICAL_OUTPUT_UNAVAILABLE, "").At(172, 315, 12, 12).Hidden();
    t.Text(IDC_STATIC, "Unavailable").At(189, 317, 48, 10);
    t.Text(IDC_STATIC, "*   Sealed In Alarm").At(245, 317, 76, 10);
}

void CLogicalOutputStatus::FirstFill()
{
    m_Status.m_fFirmware = m_doc.m_model.m_fFirmware;
    OnRelayLink(
        [&]
        {
            // A failed read skips the update, so the states stay as they were.
            if (ProtoGetLogIoStatus(&m_Status))
                m_ShownStates.Update(m_entries.States(m_Status));
        });
}

void CLogicalOutputStatus::GetData()
{
    OnRelayLink(
        [&]
        {
            // The record takes the document's firmware again before each read, so a change between
            // polls reaches the next one.
            m_Status.m_fFirmware = m_doc.m_model.m_fFirmware;
            if (!ProtoGetLogIoStatus(&m_Status))
                return;
            if (CLampListCtrl* list = List(IDC_LOGICAL_OUTPUT_LIST))
                list->UpdateEntries(m_entries.States(m_Status));
        });
}

void CLogicalOutputStatus::BuildLists()
{
    CLampListCtrl* list = List(IDC_LOGICAL_OUTPUT_LIST);
    if (!list)
        return;
    const int nFit = RowsThatFit(IDC_LOGICAL_OUTPUT_LIST);
    const int nRows = StatusRowsPerPage(nFit, m_screen.width(), m_screen.height());
    const CStatusColumns columns = m_entries.Columns(nRows);
    // The last argument is the number of rows that fit but are not used: with 20 fitting and 18 on
    // a page it is 2.
    list->BuildColumns("Logical", ScaledWidth(columns.m_nNameWidth, columns.m_nReferenceWidth), "Status",
                       ScaledWidth(columns.m_nStatusWidth, columns.m_nReferenceWidth), nFit - nRows);
}
