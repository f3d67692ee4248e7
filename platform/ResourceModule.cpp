/*
 * Keeps one registry of resource modules and resolves menus, accelerator tables and texts by
 * number through it. Menu and accelerator lookups try the current module and fall back to the
 * program's, while a text comes from one given table, and a miss there goes to a replaceable fault
 * handler. Scopes change only the registry's current pointer, and a module's destructor takes the
 * module out of the registry. Nothing here locks, so registration, scopes and lookups must share
 * one thread.
 */
#include "ResourceModule.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace
{
struct CRegistry
{
    // Not owned. In registration order, without duplicates, so a search by name gives the earliest
    // of two modules that share one.
    std::vector<CResourceModule*> m_modules;
    CResourceModule* m_pProgram = nullptr;
    CResourceModule* m_pCurrent = nullptr; // set by a CResourceScope; nullptr: the program's
};

// Never destroyed: modules that are themselves static objects unregister while the program exits, possibly after
// any static registry would already be gone.
CRegistry& Registry()
{
    static CRegistry* registry = new CRegistry;
    return *registry;
}

// The current module, then the program's (once), for a lookup.
template <class TLookup> auto LookUp(TLookup lookup) -> decltype(lookup(std::declval<CResourceModule&>()))
{
    CResourceModule* current = CResourceModule::GetCurrent();
    if (current)
        if (auto found = lookup(*current))
            return found;
    CResourceModule* program = CResourceModule::GetProgram();
    // Without a scope GetCurrent already gives the program's module, so after a miss there current
    // equals program and the same table is not searched again.
    if (program && program != current)
        return lookup(*program);
    return {};
}
} // namespace

CResourceModule::CResourceModule(std::string name) : m_strName(std::move(name)) {}

CResourceModule::~CResourceModule()
{
    Unregister(this);
}

bool CResourceModule::Load(std::string_view strings, std::string_view menus, std::string* pError)
{
    std::string why;
    // Strings are parsed first: a fault in them returns before the menu script is touched, whereas
    // a fault in the menus is found with the strings already read.
    if (!m_strings.Parse(strings, &why))
    {
        if (pError)
            *pError = m_strName + " string table, " + why;
        return false;
    }
    if (!m_menus.Parse(menus, &why))
    {
        if (pError)
            *pError = m_strName + " menus, " + why;
        return false;
    }
    return true;
}

void CResourceModule::Register(CResourceModule* module, bool bProgram)
{
    CRegistry& registry = Registry();
    if (!module)
        return;
    if (std::find(registry.m_modules.begin(), registry.m_modules.end(), module) == registry.m_modules.end())
        registry.m_modules.push_back(module);
    // Checked apart from the list, so a module registered earlier without bProgram can still
    // become the program's by a second call. A later claimant does not displace the first.
    if (bProgram && !registry.m_pProgram)
        registry.m_pProgram = module;
}

void CResourceModule::Unregister(CResourceModule* module)
{
    CRegistry& registry = Registry();
    std::erase(registry.m_modules, module);
    if (registry.m_pProgram == module)
        registry.m_pProgram = nullptr;
    // A scope can make a module current that was never registered, so this pointer is cleared
    // whether or not the list held the module.
    if (registry.m_pCurrent == module)
        registry.m_pCurrent = nullptr;
}

CResourceModule* CResourceModule::Find(std::string_view name)
{
    for (CResourceModule* module : Registry().m_modules)
        if (module->m_strName == name)
            return module;
    return nullptr;
}

CResourceModule* CResourceModule::GetProgram()
{
    return Registry().m_pProgram;
}

CResourceModule* CResourceModule::GetCurrent()
{
    CRegistry& registry = Registry();
    return registry.m_pCurrent ? registry.m_pCurrent : registry.m_pProgram;
}

// Saves the raw pointer, not GetCurrent(): a saved nullptr goes back as nullptr and keeps
// following whichever module is the program's. Nested scopes must end in reverse order. A nullptr
// module selects the program's.
CResourceScope::CResourceScope(CResourceModule* module) : m_pPrevious(Registry().m_pCurrent)
{
    Registry().m_pCurrent = module;
}

CResourceScope::~CResourceScope()
{
    Registry().m_pCurrent = m_pPrevious;
}

namespace
{
// Each fault once: a text shown in a list or a report is read again at every refresh.
void WriteStringFault(const std::string& message)
{
    // Allocated and never freed, so a fault reported while static objects are being destroyed
    // still finds the set.
    static std::set<std::string>* told = new std::set<std::string>;
    if (told->insert(message).second)
        std::fprintf(stderr, "Quorel: %s\n", message.c_str());
}

TStringFaultHandler g_stringFaultHandler = &WriteStringFault;
} // namespace

TStringFaultHandler SetStringFaultHandler(TStringFaultHandler handler)
{
    TStringFaultHandler previous = g_stringFaultHandler;
    // The handler is never null, which lets StringOf call it without a check.
    g_stringFaultHandler = handler ? handler : &WriteStringFault;
    return previous;
}

std::string StringOf(const CResourceModule* module, std::string_view table, unsigned nID)
{
    std::string text;
    if (module && module->Strings().Lookup(nID, text))
        return text;
    const std::string number = std::to_string(nID);
    if (module)
        g_stringFaultHandler("string " + number + " is not in the " + std::string(table) + " string table");
    else
        g_stringFaultHandler("the " + std::string(table) + " string table is not loaded: string " + number +
                             " was read");
    return "[missing string " + number + "]";
}

std::string LoadString(unsigned nID)
{
    return StringOf(CResourceModule::GetProgram(), "program's", nID);
}

bool LoadString(unsigned nID, std::string& text)
{
    const CResourceModule* program = CResourceModule::GetProgram();
    // A missing program module counts as a missing string: false, with text untouched.
    return program && program->Strings().Lookup(nID, text);
}

const CMenuItem* LoadMenu(int nID)
{
    return LookUp(
        [nID](CResourceModule& module) -> const CMenuItem*
        {
            auto found = module.Menus().m_menus.find(nID);
            return found == module.Menus().m_menus.end() ? nullptr : &found->second;
        });
}

const std::vector<CAccelerator>* LoadAccelerators(int nID)
{
    return LookUp(
        [nID](CResourceModule& module) -> const std::vector<CAccelerator>*
        {
            // A table that is present but empty still gives a non-null pointer, so it hides the
            // program's table of the same number.
            auto found = module.Menus().m_accelerators.find(nID);
            return found == module.Menus().m_accelerators.end() ? nullptr : &found->second;
        });
}
