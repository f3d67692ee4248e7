#pragma once

#include "platform/ui/Dialog.h"

#include <cstdint>

class CDNPParameters;

// "Upload/Download Option" (template 317): which DNP data a transfer moves, the parameters ("Settings") and the
// point map ("Point to Variable Map"). Both boxes start unticked every time; OK puts the answer into the record's
// selection flags and needs at least one tick; Cancel leaves the flags as they were.
class CUploadDownloadOptionDlg : public CDialog
{
public:
    static constexpr const char* kSelectOptionText = "Please Select option to Download or Cancel";

    explicit CUploadDownloadOptionDlg(CDNPParameters& dnp, QWidget* pParentWnd = nullptr);

    int m_bSettings = 0;
    int m_bPointMap = 0;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CDNPParameters& m_dnp;
};
