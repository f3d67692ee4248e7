/*
 * Takes the place of the message box service: each box is logged, then answered at once from a
 * first-in, first-out queue.
 */
#include "ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>

CScriptedMessageBoxes::CScriptedMessageBoxes()
{
    Install(this);
}

CScriptedMessageBoxes::~CScriptedMessageBoxes()
{
    Install(nullptr);
}

void CScriptedMessageBoxes::Answer(int nID)
{
    m_answers.push_back(nID);
}

int CScriptedMessageBoxes::Show(const std::string& text, const std::string& caption, unsigned nType, QWidget*)
{
    // The beep count ties the two logs together: a box shown after two beeps stores 2, so the last
    // beep before it is m_beeps[1].
    m_shown.push_back({text, caption, nType, m_beeps.size()});
    if (m_answers.empty())
        return MessageBoxDefaultButton(nType);
    int nID = m_answers.front();
    m_answers.pop_front();
    std::vector<int> buttons = MessageBoxButtons(nType);
    // A wrong answer is reported but still returned, so the caller carries on with it.
    if (std::find(buttons.begin(), buttons.end(), nID) == buttons.end())
        ADD_FAILURE() << "the box \"" << text << "\" has no button " << nID << " to answer with";
    return nID;
}

void CScriptedMessageBoxes::Beep(unsigned nType)
{
    m_beeps.push_back(nType);
}

std::vector<std::string> CScriptedMessageBoxes::Texts() const
{
    std::vector<std::string> texts;
    for (const auto& box : m_shown)
        texts.push_back(box.m_strText);
    return texts;
}
