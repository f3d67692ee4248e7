#pragma once

#include "vyrpad/start/model/VyrFirmwareVersionChoice.h"

#include "platform/ui/Dialog.h"

namespace vyr
{
// The VYR "Version" dialog (dialog 150): the firmware version a new VYR settings file is made for, from the
// versions of the model and configuration of its catalog number. The caller sets the model, the catalog number
// and the remembered index in m_choice, runs the dialog and after OK reads the version and the index there.
class CVyrFirmwareVersionDlg : public CDialog
{
public:
    explicit CVyrFirmwareVersionDlg(QWidget* pParentWnd = nullptr);

    CVyrFirmwareVersionChoice m_choice;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    const CCommandMapBase* GetCommandMap() const override;

    void OnSelChangeVersion();
};
} // namespace vyr
