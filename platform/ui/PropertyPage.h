#pragma once

#include "Dialog.h"
#include "platform/Export.h"

#include <string>

class CPropertySheet;

// One page of a property sheet: a dialog shown inside the sheet under its tab. The tab's text is the caption of
// the page's template (or the one given at construction). The page is built when the sheet is, initialised
// (OnInitDialog) when it is first shown, told when it becomes active (OnSetActive) and asked before it is left
// (OnKillActive: by default its values are validated, and a refused value keeps the page).
class QUOREL_EXPORT CPropertyPage : public CDialog
{
public:
    explicit CPropertyPage(int nIDTemplate, const std::string& caption = {});
    ~CPropertyPage() override;

    // The sheet that holds the page, or nullptr before it is added.
    CPropertySheet* GetSheet() const { return m_pSheet; }
    // The tab's text.
    std::string GetCaption() const;
    // Gives the tab a text of its own, in place of the template's caption (a page shown in another sheet).
    void SetCaption(const std::string& caption) { m_strCaption = caption; }

    // Marks the page changed (the sheet's Apply button becomes available) or unchanged.
    void SetModified(bool bChanged = true);
    bool IsModified() const { return m_bModified; }

    // The page becomes the active one; false keeps it from being shown.
    virtual bool OnSetActive();
    // The page is about to be left (another tab, OK, Apply); false keeps it active.
    virtual bool OnKillActive();
    // OK of the sheet, for every page that was shown.
    void OnOK() override;
    // Cancel of the sheet, for every page that was shown.
    void OnCancel() override;
    // Apply: by default OnOK, and the page counts as unchanged again. False keeps the sheet on this page.
    virtual bool OnApply();
    // Cancel asks the active page first; false keeps the sheet open.
    virtual bool OnQueryCancel();

private:
    friend class CPropertySheet;

    CPropertySheet* m_pSheet = nullptr;
    std::string m_strCaption;
    bool m_bModified = false;
};
