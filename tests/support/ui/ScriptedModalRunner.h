#pragma once

#include "platform/ui/ModalRunner.h"
#include "platform/ui/UiCodes.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Runs modal dialogs for real (they open, initialise and close as in the program) but answers each in advance:
// once the dialog is up, the scripted action runs on it (fill controls, press a button); a dialog still open
// afterwards ends with the scripted code. A dialog without a script ends with IDCANCEL. Installed for its
// lifetime; records each dialog run.
class CScriptedModalRunner : public CModalRunner
{
public:
    using CAction = std::function<void(QDialog&)>;
    struct CRunDialog
    {
        std::string m_strClass; // the dialog's class name, when it declares one to Qt
        std::string m_strTitle;
        int m_nResult = 0;
    };

    CScriptedModalRunner();
    ~CScriptedModalRunner() override;

    void Answer(int nResult, CAction action = {});

    int DoModal(QDialog& dialog) override;

    const std::vector<CRunDialog>& Run() const { return m_run; }
    size_t Unused() const { return m_answers.size(); }

private:
    struct CAnswer
    {
        int m_nResult;
        CAction m_action;
    };
    std::deque<CAnswer> m_answers;
    std::vector<CRunDialog> m_run;
};
