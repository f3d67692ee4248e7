#pragma once

#include "SettingsPage.h"

#include <array>

// The "Master Trip Output" page (template 198): one check box per protection element, each a bit of the
// document's master trip mask, and "Select All" / "Remove All". Every click goes straight into the document's
// record; the page keeps only the boxes' check states, rebuilt from the mask on every refresh.
class CMasterTripOutputPage : public CSettingsPage
{
public:
    explicit CMasterTripOutputPage(CQuorelDoc& doc);

    void UpdateDisplay() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    void OnBoxClicked(int nID);
    void OnSelectAll();
    void OnRemoveAll();
    // The mask's check states written to the boxes.
    void ShowMask();

    std::array<int, 13> m_anCheck{}; // in the order of MasterTripMask::kBoxes
};
