#pragma once

#include "platform/ui/Dialog.h"

#include <functional>
#include <string>

class CUnitInfo;

namespace vyr
{
// The "Unit Information" dialog (dialog 151): what the connected VYR unit reports about itself (product
// identification, catalog number, CPU, DSP, front-panel and rear-communication software versions, serial number)
// in seven read-only lines.
class CUnitInfoDlg : public CDialog
{
public:
    // Reads the unit's record from the relay: true when it answered (the plug-in passes its protocol proxy's
    // read, which holds the link while it runs).
    using CReadUnitInfo = std::function<bool(CUnitInfo&)>;

    explicit CUnitInfoDlg(QWidget* pParentWnd = nullptr);

    // The seven lines from a unit's record.
    void SetInfo(const CUnitInfo& info);
    // Reads the record with read and shows the dialog; when the unit does not answer, a warning beep and a
    // warning box with string 45900 instead. True when the dialog was shown.
    bool ReadAndShow(const CReadUnitInfo& read);

    std::string m_astrText[7]; // controls 1072 to 1078

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
};
} // namespace vyr
