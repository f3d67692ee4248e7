#pragma once

#include "platform/ui/Dialog.h"

#include <string>

class CQuorelDoc;
class QTimer;

// The "Terminal" dialog (template 227): a line terminal on the already opened port, for talking to a
// code-operated switch or a modem before the relay itself is reached. It shows what arrives, sends each typed
// line with a carriage return (control characters typed as '^' and a character) and hangs up on "ATH" or
// Disconnect. Close ends the poll and closes the link.
class CTerminal : public CDialog
{
public:
    static constexpr int kPollMs = 5;
    static constexpr size_t kReadChunk = 10;

    explicit CTerminal(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

    int m_bReceived = 0;  // bytes from the port were shown last
    int m_nLastWrite = 0; // result of the last line sent
    int m_iStrLength = 0; // length of the received part of the last line

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void OnCancel() override;
    const CCommandMapBase* GetCommandMap() const override;

    void OnTimer();
    void ChngMsg();
    void OnCtrlKey();
    void OnDisconnect();

private:
    void DisconnectSwitch();
    void StartPoll();
    void StopPoll();
    // Replaces the edit's whole text without it counting as typing.
    void SetTerminalText(const QString& text);

    CQuorelDoc& m_doc;
    QTimer* m_pPoll = nullptr;
    bool m_bSettingText = false;
};
