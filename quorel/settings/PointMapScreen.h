#pragma once

#include "quorel/settings/model/PointMapEditor.h"

#include "quorel/controls/ListBoxTipHandler.h"

#include "platform/ui/Dialog.h"

#include <optional>

class CDNPParameters;
class QTableWidget;

// "DNP Points Map" (template 315): for each DNP point type, the mapped points are built from the points the
// relay offers (the variable list) with Insert, Replace, Remove and the Clear buttons, and their classes set by a
// double click in the table (CChangeClassDlg). The dialog edits copies; Save puts them into the document and
// writes the point-map file the user picks, OK puts them into the document and closes, Cancel drops them.
class CPointMapScreen : public CDialog
{
public:
    CPointMapScreen(CDNPParameters& dnp, QWidget* pParentWnd = nullptr);
    ~CPointMapScreen() override;

    const CPointMapEditor& Editor() const { return *m_pEditor; }
    QTableWidget* PointTable() const;
    // Writes the point-map file of the working lists; tells the user when it fails.
    void WritePointMapFile(const std::string& strPath);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
    void OnOK() override; // Save (button 1, Enter): the dialog stays open
    void OnCancel() override;
    // The mouse over the dialog itself hides a variable's tip.
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void ChangeVariableList(int nType);
    void FillPointTable();
    void OnTypeChange();
    void OnPickVariable();
    void OnInsert();
    void OnReplace();
    void OnRemove();
    void OnDblclkPointTable(int nRow);
    void OnCloseOk();
    std::vector<int> SelectedVariables() const;
    int FocusedRow() const;

    CDNPParameters& m_dnp;
    std::optional<CPointMapEditor> m_pEditor;
    CListBoxTipHandler m_tips;
    bool m_bTableConnected = false;
};
