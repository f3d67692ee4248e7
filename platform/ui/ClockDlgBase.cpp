/*
 * Routes the clicks and edit changes of a clock dialog to the relay hooks and the clock entry
 * rules, and shows the computer's clock on a timer. Both the user's typing and the dialog's own
 * writes arrive as EN_CHANGE, so WriteField marks its writes for the rules to tell them apart.
 */
#include "ClockDlgBase.h"

#include "platform/TimeService.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DataExchange.h"

#include <QTimer>

CClockDlgBase::CClockDlgBase(int nTemplate, CClockIds ids, QWidget* pParentWnd)
    : CDialog(nTemplate, pParentWnd), m_ids(ids)
{
}

bool CClockDlgBase::OnCommand(int nID, int nCode)
{
    if (nCode == BN_CLICKED && nID == m_ids.m_nTakeDate)
        TakeComputerField(kDateClockField);
    else if (nCode == BN_CLICKED && nID == m_ids.m_nTakeTime)
        TakeComputerField(kTimeClockField);
    else if (nCode == EN_CHANGE && nID == m_ids.m_nRelayDate)
        FieldChanged(kDateClockField);
    else if (nCode == EN_CHANGE && nID == m_ids.m_nRelayTime)
        FieldChanged(kTimeClockField);
    else if (nCode == BN_CLICKED && nID == m_ids.m_nDownload)
        OnDownload();
    else if (nCode == BN_CLICKED && nID == m_ids.m_nUpload)
        OnUpload();
    else
        return CDialog::OnCommand(nID, nCode);
    return true;
}

void CClockDlgBase::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_ids.m_nRelayDate, m_strDate);
    DDV_MaxChars(pDX, m_strDate, kDateChars);
    DDX_Text(pDX, m_ids.m_nRelayTime, m_strTime);
    DDV_MaxChars(pDX, m_strTime, kTimeChars);
}

std::tm CClockDlgBase::LocalNow()
{
    return LocalTime(CTimeService::Instance().WallClock());
}

void CClockDlgBase::StartComputerClock()
{
    if (!m_pTimer)
    {
        // Made once: a later call restarts the same timer rather than connecting a second one. The
        // first refresh comes one interval after the start.
        m_pTimer = new QTimer(this);
        connect(m_pTimer, &QTimer::timeout, this, [this] { ShowComputerClock(LocalNow()); });
    }
    m_pTimer->start(kTimerMs);
}

void CClockDlgBase::ShowComputerClock(const std::tm& local)
{
    SetDlgItemText(m_ids.m_nComputerTime, ComputerTimeText(local));
    SetDlgItemText(m_ids.m_nComputerDate, ComputerDateText(local));
}

void CClockDlgBase::WriteField(EClockField eField, const std::string& text)
{
    // Setting the text makes the edit report EN_CHANGE, so the mark has to stand before the write
    // and be lifted after it.
    ProgramWrites(eField);
    SetDlgItemText(EditOf(eField), text);
    ProgramWriteDone(eField);
}

void CClockDlgBase::TakeComputerField(EClockField eField)
{
    FollowComputer(eField);
    // Copies the text on display instead of reading the clock again, so the field gets what the
    // user saw.
    WriteField(eField, GetDlgItemText(eField == kDateClockField ? m_ids.m_nComputerDate : m_ids.m_nComputerTime));
}
