/*
 * Pairs each dialog with the next queued answer and runs it in a real, blocking exec().
 */
#include "ScriptedModalRunner.h"

#include "platform/ui/IdleUpdate.h"

#include <QDialog>

CScriptedModalRunner::CScriptedModalRunner()
{
    Install(this);
}

CScriptedModalRunner::~CScriptedModalRunner()
{
    Install(nullptr);
}

void CScriptedModalRunner::Answer(int nResult, CAction action)
{
    m_answers.push_back({nResult, std::move(action)});
}

int CScriptedModalRunner::DoModal(QDialog& dialog)
{
    CAnswer answer{IDCANCEL, {}};
    if (!m_answers.empty())
    {
        answer = std::move(m_answers.front());
        m_answers.pop_front();
    }
    // An index, not a reference: an action may open another dialog, whose push_back can move the
    // entries.
    size_t index = m_run.size();
    m_run.push_back({dialog.metaObject()->className(), dialog.windowTitle().toStdString(), 0});

    // Posted before exec(), which blocks until the dialog ends.
    PostToEventLoop(dialog,
                    [&dialog, answer]
                    {
                        if (answer.m_action)
                            answer.m_action(dialog);
                        // An action that closed the dialog keeps its own result.
                        if (dialog.isVisible())
                            dialog.done(answer.m_nResult);
                    });
    int nResult = ResultOf(dialog.exec());
    m_run[index].m_nResult = nResult;
    return nResult;
}
