#pragma once

#include "platform/ui/Dialog.h"

namespace vyr
{
class CHistoryManager;

// "Differential Fault" (dialog 280): every value of one differential fault record, the record chosen with the
// spinner beside " n of 32". The caller reads the record it ended on (GetIndex).
class CVyrDiffFaultDlg : public CDialog
{
public:
    CVyrDiffFaultDlg(CHistoryManager& manager, int nIndex, QWidget* pParentWnd = nullptr);

    int GetIndex() const { return m_nIndex; }
    void ShowRecord();
    // One spinner step; false when it would leave the records.
    bool StepRecord(int nDelta);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;

private:
    CHistoryManager& m_manager;
    int m_nIndex;
};
} // namespace vyr
