#pragma once

#include "quorel/common/BaudFrameChoice.h"

#include "platform/ui/Dialog.h"

#include <string>

// The port baud and frame dialog (template 197): the baud rate and the character frame of one of the relay's
// ports. The opener sets the port's name (m_strTitle), the caption (m_strPrompt), the baud and frame indexes
// and, for the front port, the two-frame mode; it reads m_nBaud and m_nFrame back only when DoModal returns 1.
class CBaudFrameDlg : public CDialog
{
public:
    explicit CBaudFrameDlg(QWidget* pParentWnd = nullptr);

    // 1 when OK closed the dialog with another baud or frame, else 2.
    int DoModal() override;

    std::string m_strTitle;
    std::string m_strPrompt;
    int m_bTwoFrames = 0;
    int m_nBaud = 0;
    int m_nFrame = 0;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    const CCommandMapBase* GetCommandMap() const override;

private:
    void OnSelChangeBaud();
    void OnSelChangeFrame();

    CBaudFrameChoice m_choice;
    int m_nBaudChosen = 0;
    int m_nFrameEntry = 0;
};
