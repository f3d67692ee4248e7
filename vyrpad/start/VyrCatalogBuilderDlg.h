#pragma once

#include "platform/ui/Dialog.h"

#include <functional>
#include <string>

class CCatalogBuilder;
struct CCatalogList;
struct CCatalogValidation;

namespace vyr
{
// What the two VYR catalog-number builder dialogs share: the catalog number in an edit box above one drop-down
// list per coded position, kept in step with the builder model both ways; leaving the edit box checks the number
// (unless Cancel takes the focus), each finding told after a warning beep in a box without a caption of its own;
// OK hands the mode object the chosen firmware version and its text ("V%.2f"), Cancel closes without a word and
// changes nothing. The caller sets the number, runs the dialog and afterwards takes the number.
class CVyrCatalogBuilderDlg : public CDialog
{
public:
    // How OK hands the mode object its firmware version and firmware text.
    using FirmwareSink = std::function<void(float fVersion, const std::string& strText)>;

    void SetCatalogNumber(const std::string& catalog);
    const std::string& GetCatalogNumber() const;

    FirmwareSink m_fnSetFirmware;

protected:
    struct CIds
    {
        int m_nTemplate;
        int m_nEdit;
        int m_nAdvanced;
        int m_nFirstList; // where Enter in the edit box of the VYR6100X sends the focus
    };
    CVyrCatalogBuilderDlg(CCatalogBuilder& builder, int nModel, const CIds& ids, QWidget* pParentWnd);

    // Adds the edit box's and the lists' rows to a template; a position's second list (shown in the same place
    // when the first is hidden) follows its first.
    void BuildRows(CDialogTemplate& t, const std::string& caption, const std::string& editLabel);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnCommand(int nID, int nCode) override;

    // Enter in the edit box: the VYR6100 checks the number where it is, the VYR6100X moves the focus on.
    virtual void OnEnterInCatalogNumber() = 0;
    // A second list standing at a position in place of the model's list, or null.
    virtual const CCatalogList* SecondListAt(int nPosition) const
    {
        (void)nPosition;
        return nullptr;
    }
    // The controls the model's lists do not cover.
    virtual void UpdateOtherControls() {}
    // Shows or hides a list with its label.
    void ShowList(int nList, bool bShow);

    void OnAdvanced();
    void OnKillFocusCatalogNumber();
    // Checks the edit box's text and tells the user what was wrong; the result (0: accepted unchanged).
    int CheckCatalogNumber();
    void ShowValidation(const CCatalogValidation& validation);
    void UpdateControls();
    void FillList(int nId, const CCatalogList& list);

    CCatalogBuilder& m_builder;
    int m_nModel;
    CIds m_ids;
    bool m_bUpdating = false;   // the program is setting the controls: their notifications are its own
    bool m_bValidating = false; // a check runs: focus changes it causes check nothing
};
} // namespace vyr
