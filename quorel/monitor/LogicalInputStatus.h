#pragma once

#include "StatusMonitorDlg.h"

#include "quorel/common/LampStates.h"
#include "quorel/monitor/model/LogicalInputList.h"
#include "quorel/records/PgmLogIO.h"

// The "Logical Input Status" monitor window (dialog 257): whether the relay has each of its logical inputs
// enabled, as a lamp beside the input's name, the entries running down the list's rows and on to the next pair
// of columns.
class CLogicalInputStatus : public CStatusMonitorDlg
{
public:
    explicit CLogicalInputStatus(CQuorelDoc& doc, CQuorelView* pView = nullptr, QWidget* pParentWnd = nullptr);

    const CLogicalInputList& GetEntries() const { return m_entries; }
    const CLampStates& GetStates() const { return m_ShownStates; }

    // One poll: off line, or when the link does not open, nothing changes.
    void GetData();

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void FirstFill() override;
    void Poll() override { GetData(); }
    void BuildLists() override;

private:
    CLogicalInputList m_entries;
    CPgmLogIO m_Status;
    CLampStates m_ShownStates;
};
