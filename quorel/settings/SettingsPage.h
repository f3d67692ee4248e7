#pragma once

#include "quorel/settings/model/SettingsTabs.h"

#include "platform/ui/PropertyPage.h"

#include <string>

class CQuorelDoc;
class CSettingsSheet;

// The file a page's group was read from while its page state is 22 (read from a file), else empty: the
// document's file-name text of the group. A group read from the settings file the document was opened from at
// start-up names that file, written into its text the first time it is asked for, so that it stays the group's
// when a later read names another file on the first page.
std::string PageFileName(CQuorelDoc& doc, const CSettingsPageRow& row);

// A page of the KZR settings sheet: the group it shows, its page state in the document and the common edit
// report. Every page rebuilds itself from the document when it becomes active (UpdateDisplay), and shows where
// its group's data came from: "Data from a File: " and the file's name while its page state is 22. A page that
// is not built yet shows only that; the pages that are derive from it (or from CRecordPage) and describe their
// own template.
class CSettingsPage : public CPropertyPage
{
public:
    CSettingsPage(CQuorelDoc& doc, ESettingsPage nPage);

    ESettingsPage GetPageId() const { return m_nPage; }
    const CSettingsPageRow& GetRow() const { return SettingsPageRow(m_nPage); }
    // The sheet that holds the page, or nullptr.
    CSettingsSheet* GetSettingsSheet() const;

    // Rebuilds the page's controls from the document.
    virtual void UpdateDisplay();
    // The page's edits are in the document: false (the page stays) when one of its values is refused. Called
    // when the page is left and before the sheet moves, prints or saves its group.
    virtual bool CommitEdits() { return true; }
    // The common edit report: the group's page state becomes 21, the document is modified and the tabs show
    // the pencil.
    void MarkModified();

    bool OnSetActive() override;
    bool OnKillActive() override;

protected:
    // The label before the file name (control 3804): most pages', and the two capture pages'.
    static constexpr const char* kFileSourceLabel = "Data from a File: ";
    static constexpr const char* kCaptureFileSourceLabel = "Data read from a File: ";

    void BuildTemplate(CDialogTemplate& t) override;
    // The row "Data from a File: " (or the page's own label) and the file name, under the page's own controls.
    void AddFileSourceRow(CDialogTemplate& t, const char* pszLabel = kFileSourceLabel);
    // Shows or hides the file-source row by the group's page state.
    void ShowFileSource();

    CQuorelDoc& m_doc;

private:
    ESettingsPage m_nPage;
};
