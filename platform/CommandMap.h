#pragma once

#include "CmdTarget.h"
#include "Export.h"

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

class CCmdUI;

// The part of a command map that does not know its class: the lookups, walking to the base class's map.
class QUOREL_EXPORT CCommandMapBase
{
public:
    explicit CCommandMapBase(const CCommandMapBase* pBase) : m_pBase(pBase) {}
    virtual ~CCommandMapBase();

    bool Execute(CCmdTarget& target, int nID, int nCode) const;
    bool Update(CCmdTarget& target, CCmdUI& cmdUI) const;
    bool Has(int nID, int nCode) const;
    bool Notify(CCmdTarget& target, CNotify& notify) const;

protected:
    enum EKind
    {
        kCommand,   // a command or a control notification (nCode)
        kCommandId, // the same, the handler taking the id (for ranges)
        kUpdate,
        kNotify,
    };
    // Index of this map's first entry of kind for nID (and nCode), -1 when none.
    virtual int FindOwn(EKind eKind, int nID, int nCode) const = 0;
    virtual void Call(int nEntry, CCmdTarget& target, int nID, CCmdUI* pCmdUI, CNotify* pNotify) const = 0;

private:
    const CCommandMapBase* m_pBase;
};

// A class's table of handlers, searched first to last, then the base class's map. A class declares it in its
// GetCommandMap:
//
//     const CCommandMapBase* CMainFrame::GetCommandMap() const
//     {
//         using Map = CCommandMap<CMainFrame>;
//         static const Map map(CFrameWnd::GetCommandMap(), {
//             Map::Command(ID_HELP_FINDER, &CMainFrame::OnHelpFinder),
//             Map::Update(ID_INDICATOR_STATUS, &CMainFrame::OnUpdateStatus),
//         });
//         return &map;
//     }
template <class T> class CCommandMap : public CCommandMapBase
{
public:
    struct CEntry
    {
        EKind m_eKind = kCommand;
        int m_nCode = CN_COMMAND;
        int m_nFirst = 0;
        int m_nLast = 0;
        void (T::*m_pfnCommand)() = nullptr;
        void (T::*m_pfnCommandId)(int) = nullptr;
        void (T::*m_pfnUpdate)(CCmdUI*) = nullptr;
        void (T::*m_pfnNotify)(CNotify&) = nullptr;
    };

    CCommandMap(const CCommandMapBase* pBase, std::initializer_list<CEntry> entries)
        : CCommandMapBase(pBase), m_entries(entries)
    {
    }
    // A table put together in code (rows from a list of ids).
    CCommandMap(const CCommandMapBase* pBase, std::vector<CEntry> entries)
        : CCommandMapBase(pBase), m_entries(std::move(entries))
    {
    }

    // A menu command or key.
    static CEntry Command(int nID, void (T::*pfn)())
    {
        CEntry entry = Entry(kCommand, CN_COMMAND, nID, nID);
        entry.m_pfnCommand = pfn;
        return entry;
    }
    // A run of commands, the handler taking the id.
    static CEntry CommandRange(int nFirst, int nLast, void (T::*pfn)(int))
    {
        CEntry entry = Entry(kCommandId, CN_COMMAND, nFirst, nLast);
        entry.m_pfnCommandId = pfn;
        return entry;
    }
    // A control's notification: BN_CLICKED, EN_CHANGE, CBN_SELCHANGE, STN_CLICKED ... (ControlStyles.h).
    static CEntry Control(int nCode, int nID, void (T::*pfn)())
    {
        CEntry entry = Entry(kCommand, nCode, nID, nID);
        entry.m_pfnCommand = pfn;
        return entry;
    }
    static CEntry Update(int nID, void (T::*pfn)(CCmdUI*)) { return UpdateRange(nID, nID, pfn); }
    static CEntry UpdateRange(int nFirst, int nLast, void (T::*pfn)(CCmdUI*))
    {
        CEntry entry = Entry(kUpdate, 0, nFirst, nLast);
        entry.m_pfnUpdate = pfn;
        return entry;
    }
    // A notification with values (UDN_DELTAPOS of a spin).
    static CEntry Notify(int nCode, int nID, void (T::*pfn)(CNotify&))
    {
        CEntry entry = Entry(kNotify, nCode, nID, nID);
        entry.m_pfnNotify = pfn;
        return entry;
    }

protected:
    int FindOwn(EKind eKind, int nID, int nCode) const override
    {
        for (std::size_t i = 0; i < m_entries.size(); ++i)
        {
            const CEntry& entry = m_entries[i];
            bool bKind = entry.m_eKind == eKind || (eKind == kCommand && entry.m_eKind == kCommandId);
            bool bCode = eKind == kUpdate || entry.m_nCode == nCode;
            if (bKind && bCode && nID >= entry.m_nFirst && nID <= entry.m_nLast)
                return static_cast<int>(i);
        }
        return -1;
    }

    void Call(int nEntry, CCmdTarget& target, int nID, CCmdUI* pCmdUI, CNotify* pNotify) const override
    {
        const CEntry& entry = m_entries[static_cast<std::size_t>(nEntry)];
        T& object = static_cast<T&>(target);
        if (entry.m_pfnCommand)
            (object.*entry.m_pfnCommand)();
        else if (entry.m_pfnCommandId)
            (object.*entry.m_pfnCommandId)(nID);
        else if (entry.m_pfnUpdate)
            (object.*entry.m_pfnUpdate)(pCmdUI);
        else if (entry.m_pfnNotify)
            (object.*entry.m_pfnNotify)(*pNotify);
    }

private:
    static CEntry Entry(EKind eKind, int nCode, int nFirst, int nLast)
    {
        CEntry entry;
        entry.m_eKind = eKind;
        entry.m_nCode = nCode;
        entry.m_nFirst = nFirst;
        entry.m_nLast = nLast;
        return entry;
    }

    std::vector<CEntry> m_entries;
};
