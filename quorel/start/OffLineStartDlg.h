#pragma once

#include "platform/ui/Dialog.h"

#include <cstdint>
#include <string>

class CQuorelDoc;

// The off-line start dialog (dialog 145): open a relay settings file of any family, or choose a relay model and
// build a catalog number for a new, empty settings set. IDOK: the document is set up in the chosen family's mode
// with its catalog number, relay type and firmware version; IDCANCEL: the user left (the document may already
// have changed family and catalog number).
class COffLineStartDlg : public CDialog
{
public:
    static constexpr const char* kOpenFailedText = "Open file failed. Please select the correct file.";

    COffLineStartDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

    std::string m_strVersion; // static 3598; the caller loads string 41000
    int16_t m_nRelayType = 0; // selection of combo box 1001 (ERelayTypeChoice); the caller presets it

    void OnBrowse();
    void OnCreateCatalogNumber();

protected:
    void BuildTemplate(CDialogTemplate& dlgTemplate) override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnCancel() override;
    const CCommandMapBase* GetCommandMap() const override;

private:
    void OnSelChangeRelayType();
    // Reads a settings file into the document and selects its family; true when it was read.
    bool OpenRelayFile(const std::string& path);
    bool CreateKzrCatalogNumber(int nMode, int nCatalogString, bool bFirmwareOne);

    CQuorelDoc& m_doc;
};
