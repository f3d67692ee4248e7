#pragma once

#include "vyrpad/settings/model/VyrPgmInputsMap.h"

#include "platform/ui/MapDialog.h"

namespace vyr
{
class CVyrPgmInputs;

// The element list at the left of the inputs maps (child template 177): each of the 32 rows' element and its
// AND/OR text, from the map's working state. In the map (editable) a click on an AND/OR text toggles it and a
// click on a name opens the logical-input chooser; the feedbacks dialog shows it read-only.
class CVyrLogicalInputsPane : public CDialog
{
public:
    explicit CVyrLogicalInputsPane(CVyrPgmInputsMap& map, QWidget* pParentWnd = nullptr);

    // Creates the window as a child of parent, filled from the map.
    void Create(QWidget* parent);
    void ShowTexts();

    int m_bEditable = 0; // set by the owner

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    CVyrPgmInputsMap& m_map;
};

// "Programmable Inputs" (template 173): which physical inputs drive each of the 32 entries and with which sense,
// the element list with each entry's element and AND/OR logic, the names of I1 to I9 (I8 on the VYR6100X) and,
// on the VYR6100X, the Feedbacks dialog. It edits copies (CVyrPgmInputsMap) and writes the record on OK; DoModal
// gives 1 when OK changed something, else 2.
class CVyrPgmInputsDlg : public CMapDialog
{
public:
    CVyrPgmInputsDlg(CVyrPgmInputs& record, int relayType, QWidget* pParentWnd = nullptr);

    int DoModal() override;
    CVyrPgmInputsMap& Map() { return m_map; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
    void OnOK() override;

private:
    CVyrPgmInputs& m_record;
    CVyrPgmInputsMap m_map;
    CVyrLogicalInputsPane m_pane;
};

// "Programmable Inputs - Feedbacks" (template 179): the feedbacks FB1 to FB8 of the VYR6100X against the map's
// entries, whose element list it shows read-only (unsaved choices included). Its OK puts the feedback cells into
// the map's working masks; they reach the record only with the map's OK. DoModal gives 1 when OK came after a
// change, else 2.
class CVyrInputFeedbackDlg : public CMapDialog
{
public:
    CVyrInputFeedbackDlg(CVyrPgmInputsMap& map, QWidget* pParentWnd = nullptr);

    int DoModal() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CVyrPgmInputsMap& m_map;
    CVyrLogicalInputsPane m_pane;
    int m_bChanged = 0;
};
} // namespace vyr
