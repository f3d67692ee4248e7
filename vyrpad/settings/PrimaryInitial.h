#pragma once

#include "BasePropertyPage.h"

#include <cstdint>

namespace vyr
{
// The first page of the VYR settings sheet, "Settings" (template 156): its boxes choose the pages that the sheet's
// Download, Upload, Save File and Read File work on while it is active; it shows which file the sheet's data was
// read from. A box of a page the relay lacks is disabled.
class CPrimaryInitial : public CBasePropertyPage
{
public:
    // pSelected: the sheet's 16 selection entries, one per tab.
    CPrimaryInitial(CSettingsManager& manager, int32_t* pSelected);

    // Enables or disables the box of a tab (pages the relay lacks).
    void EnableSelectionBox(int nTab, bool bEnable);
    // Every box but Global Register Mapping (and the hidden Master Trip Output) ticked.
    bool AllSelected() const;
    // Shows the file the sheet's data came from: the last file read when every page was selected, else the file
    // the program opened; hidden when the program opened none and not every page is selected, when that file has
    // no name, and while no page shows data read from a file.
    void UpdateFileLabel();

    void OnSelectAll();
    void OnRemoveAll();
    void OnPageCheck(int nBox);

    // Only switches the sheet's buttons: off when called with false while the page is active and no box is ticked.
    void SetPageModified(bool bEnableButtons) override;
    int UploadFromRelay(bool) override { return 0; }
    bool OnSetActive() override;
    bool OnKillActive() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCommand(int nID, int nCode) override;

private:
    // The tick of a page's box (1 to 15), as last read from the boxes.
    int m_abCheck[16] = {};
    int32_t* m_pSelected;
    bool m_bEntering = false;
};
} // namespace vyr
