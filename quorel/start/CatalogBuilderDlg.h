#pragma once

#include "platform/ui/Dialog.h"

#include <string>

class CCatalogBuilder;
class CQuorelDoc;
struct CCatalogValidation;

// What the three catalog-number builder dialogs share: the catalog number in an edit box above one drop-down
// list per coded position, kept in step with the builder model both ways; leaving the edit box validates the
// number (unless Cancel takes the focus), Enter in the edit box validates and moves on, OK gives the document the
// builder's firmware version and text, Cancel closes without a word. The caller sets the number, runs the dialog
// and after OK reads the number.
class CCatalogBuilderDlg : public CDialog
{
public:
    void SetCatalogNumber(const std::string& catalog);
    const std::string& GetCatalogNumber() const;

protected:
    struct CIds
    {
        int m_nTemplate;
        int m_nEdit;
        int m_nAdvanced;
        int m_nFirstList; // where Enter in the edit box sends the focus
    };
    CCatalogBuilderDlg(CCatalogBuilder& builder, CQuorelDoc& doc, const CIds& ids, QWidget* pParentWnd);

    // Adds the edit box's and the lists' rows to a template, under the caption and the edit's label.
    void BuildRows(CDialogTemplate& t, const std::string& caption, const std::string& editLabel,
                   const std::string& advancedText, bool bAdvancedShown);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnCommand(int nID, int nCode) override;

    // Every change of the edit's text (only the KZR6100X builder follows it).
    virtual void OnChangeCatalogNumber() {}
    // Advanced: the Version dialog, for the builders that offer it.
    virtual void OnAdvanced() {}

    void OnKillFocusCatalogNumber();
    // Validates the edit box's text and tells the user what was wrong; the result.
    int ValidateCatalogNumber();
    // Shows what a validation or a list choice found, with the number and the lists as the builder has them.
    void ShowValidation(const CCatalogValidation& validation);
    // The edit box and the lists take what the builder holds.
    void UpdateControls();
    // Shows or hides a position's list with its label.
    void ShowList(int nList, bool bShow);
    // The first list from the first position on that is shown and enabled, where Enter in the edit box goes.
    int FirstShownList() const;

    CCatalogBuilder& m_builder;
    CQuorelDoc& m_doc;
    CIds m_ids;
    bool m_bUpdating = false;   // the program is setting the controls: their notifications are its own
    bool m_bValidating = false; // a validation runs: focus changes it causes validate nothing
};
