#include "AreaCommands.h"

#include "QuorelView.h"
#include "quorel/frame/model/MenuRules.h"

#include "platform/CmdUI.h"

void CAreaCommands::OnUpdateByRule(CCmdUI* pCmdUI)
{
    ApplyMenuRule(*pCmdUI, CMenuState{m_doc, NormalView(), ActiveGroupPage()});
}

int CAreaCommands::ActiveGroupPage() const
{
    return m_pView ? m_pView->ActiveGroupPage() : -1;
}
