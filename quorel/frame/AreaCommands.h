#pragma once

#include "quorel/frame/model/MenuRules.h"

#include "platform/CmdTarget.h"
#include "platform/CommandMap.h"

#include <vector>

class CCmdUI;
class CQuorelDoc;
class CQuorelView;

// What the command handlers of the window areas share: the document they work on, and the update step that gives
// a command's item the state its row of the menu rules (model/MenuRules.h) gives. Each area's handler sits on
// the main frame's command route and binds the commands of its menu.
class CAreaCommands : public CCmdTarget
{
public:
    explicit CAreaCommands(CQuorelDoc& doc) : m_doc(doc) {}

    CQuorelDoc& GetDocument() const { return m_doc; }
    // The view whose windows the commands open (the settings sheet, the monitors); none until attached.
    void AttachView(CQuorelView* pView) { m_pView = pView; }
    CQuorelView* GetView() const { return m_pView; }

    // The update entry of every command the handler binds: the command's menu rule.
    void OnUpdateByRule(CCmdUI* pCmdUI);

protected:
    // The settings display choice the rules read (1 normal, 0 compare); only the settings handler knows it.
    virtual int NormalView() const { return 1; }
    // The group page active in the view's settings sheet (CMenuState::m_nActiveGroupPage), -1 without one.
    int ActiveGroupPage() const;

    // The entries of a handler T: its own (commands first), then an update entry evaluating the menu rules for
    // every command of the area's rows.
    template <class T>
    static std::vector<typename CCommandMap<T>::CEntry>
    RuleEntries(EMenuArea eArea, std::vector<typename CCommandMap<T>::CEntry> own = {})
    {
        for (int nID : MenuCommandsOf(eArea))
            own.push_back(CCommandMap<T>::Update(nID, &CAreaCommands::OnUpdateByRule));
        return own;
    }

private:
    CQuorelDoc& m_doc;
    CQuorelView* m_pView = nullptr;
};
