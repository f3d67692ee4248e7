/*
 * Hands out the queued answers first in, first out, one for each chooser.
 */
#include "ScriptedFileChooser.h"

CScriptedFileChooser::CScriptedFileChooser()
{
    Install(this);
}

CScriptedFileChooser::~CScriptedFileChooser()
{
    Install(nullptr);
}

void CScriptedFileChooser::Answer(std::optional<std::string> path)
{
    m_answers.push_back(std::move(path));
}

std::optional<std::string> CScriptedFileChooser::ChooseFile(const CFileChoice& choice, QWidget*)
{
    // Recorded before the queue is checked, so a chooser cancelled for want of an answer is listed
    // too.
    m_asked.push_back(choice);
    if (m_answers.empty())
        return std::nullopt;
    std::optional<std::string> path = std::move(m_answers.front());
    m_answers.pop_front();
    return path;
}
