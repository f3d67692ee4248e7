#pragma once

#include "platform/ui/Dialog.h"

#include <string>

struct CUnitInformationTexts;

// The "Unit Information" dialog (template 152): the connected KZR relay's identity in seven read-only lines.
// It shows the texts it is given (CUnitInformationTexts::From the unit record the relay sent).
class CUnitInformationDlg : public CDialog
{
public:
    explicit CUnitInformationDlg(QWidget* pParentWnd = nullptr);

    void SetTexts(const CUnitInformationTexts& texts);

    std::string m_strCatalog;
    std::string m_strCpuVersion;
    std::string m_strDspVersion;
    std::string m_strFrontPanelVersion;
    std::string m_strProductId;
    std::string m_strRearCommVersion;
    std::string m_strSerialNumber;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* pDX) override;
};
