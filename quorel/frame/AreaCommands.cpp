#include "AreaCommands.h"

#include "model/MenuRules.h"

#include "platform/CmdUI.h"

void CAreaCommands::OnUpdateByRule(CCmdUI* pCmdUI)
{
    ApplyMenuRule(*pCmdUI, CMenuState{m_doc, NormalView()});
}
