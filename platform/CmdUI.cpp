/*
 * Stores what an update handler asks for, flagging each request even when the value stays
 * unchanged.
 */
#include "CmdUI.h"

CCmdUI::~CCmdUI() = default;

void CCmdUI::Enable(bool bOn)
{
    m_bEnabled = bOn;
    m_bEnableChanged = true;
}

void CCmdUI::SetCheck(int nCheck)
{
    m_nCheck = nCheck;
    m_bCheckChanged = true;
}

void CCmdUI::SetText(const std::string& text)
{
    m_strText = text;
    m_bTextChanged = true;
}
