#pragma once

#include "SettingsPage.h"

#include "quorel/settings/model/InitSettingsSelection.h"

// The first page of the settings sheet, "Settings" (dialog 156): its boxes choose the groups that Download,
// Upload, Save File, Read File and Print move while it is the active page; with nothing ticked those buttons are
// disabled. Select All ticks every group the relay has, Remove All clears every box.
class CInitSettingsPage : public CSettingsPage
{
public:
    explicit CInitSettingsPage(CQuorelDoc& doc);

    // Reads the boxes and tells the sheet whether its transfer buttons are usable (always when bForce).
    void UpdateSheetButtons(int bForce);
    // Enables or disables the box of a group with its tab.
    void EnableSelectionBox(int nBox, bool bEnable);

    // The ticks, as the boxes last showed them.
    CInitSettingsSelection m_selection;

    bool OnSetActive() override;
    bool OnKillActive() override;
    void UpdateDisplay() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCommand(int nID, int nCode) override;

private:
    void OnSelectAll();
    void OnRemoveAll();

    bool m_bEntering = false;
};
