#pragma once

#include "StatusMonitorDlg.h"

#include "quorel/common/LampStates.h"
#include "quorel/monitor/model/LogicalOutputList.h"
#include "quorel/records/PgmLogIO.h"

#include <QSize>

// The "Logical Output Status" monitor window (dialog 264): whether each logical output of the relay is
// energized, as a lamp beside the output's name; an asterisk in a name marks the sealed-in alarm form.
class CLogicalOutputStatus : public CStatusMonitorDlg
{
public:
    // screen: the size of the screen the window opens on; an empty size takes the primary screen's.
    explicit CLogicalOutputStatus(CQuorelDoc& doc, CQuorelView* pView = nullptr, QWidget* pParentWnd = nullptr,
                                  QSize screen = QSize());

    const CLogicalOutputList& GetEntries() const { return m_entries; }
    const CLampStates& GetStates() const { return m_ShownStates; }

    // One poll: off line, or when the link does not open, nothing changes.
    void GetData();

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void FirstFill() override;
    void Poll() override { GetData(); }
    void BuildLists() override;

private:
    QSize m_screen;
    CLogicalOutputList m_entries;
    CPgmLogIO m_Status;
    CLampStates m_ShownStates;
};
