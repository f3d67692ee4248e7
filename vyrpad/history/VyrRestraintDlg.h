#pragma once

#include "platform/ui/Dialog.h"

namespace vyr
{
class CHistoryManager;

// "Harmonic Restraint Records" (dialog 203): the start and stop values of one harmonic restraint record, the
// record chosen with the spinner beside " n of 32". The caller reads the record it ended on (GetIndex).
class CVyrRestraintDlg : public CDialog
{
public:
    CVyrRestraintDlg(CHistoryManager& manager, int nIndex, QWidget* pParentWnd = nullptr);

    int GetIndex() const { return m_nIndex; }
    void ShowRecord();
    // A spinner position: one below 32 becomes the current record; false for any other.
    bool TakePosition(int nPos);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;

private:
    CHistoryManager& m_manager;
    int m_nIndex;
};
} // namespace vyr
