#pragma once

#include "quorel/common/BaudFrameChoice.h"

#include "platform/ui/Dialog.h"

#include <string>

namespace vyr
{
// The port dialog of the Communications page (dialog 197): the baud rate and the frame of one relay port, under
// the port's title. The caller sets the title, the caption, the baud and frame positions and, for a port with only
// the two 8-bit no-parity frames (the front port), m_choice.m_bTwoFrames: its two entries are stored as their list
// positions 0 and 1. DoModal returns 1 when OK changed the baud or the frame (the positions then hold the new
// choice), else 2.
class CVyrBaudFrameDlg : public CDialog
{
public:
    explicit CVyrBaudFrameDlg(QWidget* pParentWnd = nullptr);

    int DoModal() override;

    std::string m_strPortTitle;
    std::string m_strCaption;
    CBaudFrameChoice m_choice{false, true};
    int m_nBaud = 0;
    int m_nFrame = 0;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    const CCommandMapBase* GetCommandMap() const override;

    void OnSelChangeBaud();
    void OnSelChangeFrame();

private:
    int m_nBaudChosen = 0;
    int m_nFrameEntry = 0;
};
} // namespace vyr
