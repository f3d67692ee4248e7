/*
 * Shows the relay's logical inputs as a list of lamps with a legend for disabled, enabled and
 * unavailable. m_entries supplies the names and column widths and turns a status record into lamp
 * states. FirstFill puts those states into m_ShownStates, from which the list is made, while
 * GetData sends later ones straight to the list control.
 */
#include "LogicalInputStatus.h"

#include "quorel/controls/LampListCtrl.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/monitor/model/MonitorIds.h"
#include "quorel/shell/QuorelDoc.h"

// m_ShownStates takes its entries from m_entries, so m_entries must stay declared ahead of it in
// the class: members are initialized in declaration order. The unavailable rule captures this and
// looks up the document's relay type at each call, so it must not be used after the dialog is
// gone.
CLogicalInputStatus::CLogicalInputStatus(CQuorelDoc& doc, CQuorelView* pView, QWidget* pParentWnd)
    : CStatusMonitorDlg(IDD_LOGICAL_INPUT_STATUS, doc, pView, pParentWnd),
      m_entries(doc.m_model.m_nRelayType, doc.m_model.m_fFirmware, doc.m_model.m_bSpecialFirmware != 0), m_Status(doc),
      m_ShownStates(m_entries.Entries())
{
    m_ShownStates.SetNames(m_entries.Names());
    m_ShownStates.SetUnavailableRule([this](int nEntry)
                                     { return CLogicalInputList::IsUnavailable(m_doc.m_model.m_nRelayType, nEntry); });
}

void CLogicalInputStatus::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Logical Input Status");
    t.DialogSize(447, 205);
    t.Custom(IDC_LOGICAL_INPUT_LIST, LampList(m_ShownStates)).At(23, 14, 403, 151);
    AddLegend({IDC_LOGICAL_INPUT_OFF, IDC_LOGICAL_INPUT_ON, IDC_LOGICAL_INPUT_UNAVAILABLE});
    t.Text(IDC_LOGICAL_INPUT_OFF, "").At(23, 180, 12, 12).Hidden();
    t.Text(IDC_STATIC, "Disabled").At(38, 181, 41, 10);
    t.Text(IDC_LOGICAL_INPUT_ON, "").At(92, 180, 12, 12).Hidden();
    t.Text(IDC_STATIC, "Enabled").At(107, 181, 43, 10);
    t.Text(IDC_LOGICAL_INPUT_UNAVAILABLE, "").At(157, 180, 12, 12).Hidden();
    t.Text(IDC_STATIC, "Unavailable").At(173, 181, 48, 10);
}

void CLogicalInputStatus::FirstFill()
{
    m_Status.m_fFirmware = m_doc.m_model.m_fFirmware;
    OnRelayLink(
        [&]
        {
            // After a failed read m_ShownStates keeps the states it had.
            if (ProtoGetLogIoStatus(&m_Status))
                m_ShownStates.Update(m_entries.States(m_Status));
        });
}

void CLogicalInputStatus::GetData()
{
    OnRelayLink(
        [&]
        {
            // Set again for each read, so the record follows the document's present firmware.
            m_Status.m_fFirmware = m_doc.m_model.m_fFirmware;
            if (!ProtoGetLogIoStatus(&m_Status))
                return;
            // Without a list control the states just read are not shown.
            if (CLampListCtrl* list = List(IDC_LOGICAL_INPUT_LIST))
                list->UpdateEntries(m_entries.States(m_Status));
        });
}

void CLogicalInputStatus::BuildLists()
{
    const CStatusColumns columns = m_entries.Columns();
    if (CLampListCtrl* list = List(IDC_LOGICAL_INPUT_LIST))
        list->BuildColumns("Logical", ScaledWidth(columns.m_nNameWidth, columns.m_nReferenceWidth), "Status",
                           ScaledWidth(columns.m_nStatusWidth, columns.m_nReferenceWidth));
}
