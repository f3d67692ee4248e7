#pragma once

#include "quorel/start/model/FirmwareVersionChoice.h"

#include "platform/ui/Dialog.h"

// The "Version" dialog (dialog 150): the firmware version a new KZR6100 or KZR6100X settings file is made for,
// from the versions of the model that its catalog number allows. The caller sets the kind, the catalog number,
// the version index and (KZR6100X) the special-voltage flag in m_choice, runs the dialog and after OK reads the
// firmware version and the version index there.
class CFirmwareVersionDlg : public CDialog
{
public:
    explicit CFirmwareVersionDlg(QWidget* pParentWnd = nullptr);

    CFirmwareVersionChoice m_choice;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    const CCommandMapBase* GetCommandMap() const override;

    void OnSelChangeVersion();
};
