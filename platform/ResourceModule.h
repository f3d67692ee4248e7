#pragma once

#include "Export.h"
#include "MenuResource.h"
#include "StringTable.h"

#include <string>
#include <string_view>
#include <vector>

// The resources of one deliverable (the program, a plug-in): its string table, menus and accelerator tables,
// registered under the deliverable's name. Menus and accelerator tables are looked up in the current module first,
// then in the program's: a plug-in makes its own module current (CResourceScope) while it loads its dialogs and
// strings, as the system switches its resource handle. Texts are read from one named table each (see StringOf
// below), whichever module is current. Registration and lookups belong to the user-interface thread.
class QUOREL_EXPORT CResourceModule
{
public:
    explicit CResourceModule(std::string name);
    ~CResourceModule();
    CResourceModule(const CResourceModule&) = delete;
    CResourceModule& operator=(const CResourceModule&) = delete;

    const std::string& GetName() const { return m_strName; }
    CStringTable& Strings() { return m_strings; }
    const CStringTable& Strings() const { return m_strings; }
    CMenuScript& Menus() { return m_menus; }
    const CMenuScript& Menus() const { return m_menus; }

    // Reads the deliverable's string table text and menu script (see CStringTable and CMenuScript). False, with
    // the fault in pError, when either is malformed; what was read before stays.
    bool Load(std::string_view strings, std::string_view menus, std::string* pError = nullptr);

    // Registers module (not owned; it unregisters itself when destroyed). The first module registered with
    // bProgram is the program's.
    static void Register(CResourceModule* module, bool bProgram = false);
    static void Unregister(CResourceModule* module);
    // The registered module of that name, or nullptr.
    static CResourceModule* Find(std::string_view name);
    // The program's module, or nullptr when none is registered.
    static CResourceModule* GetProgram();
    // The module looked in first: the one a CResourceScope made current, else the program's.
    static CResourceModule* GetCurrent();

private:
    friend class CResourceScope;

    std::string m_strName;
    CStringTable m_strings;
    CMenuScript m_menus;
};

// Makes a module current for the life of the object, then puts the previous one back.
class QUOREL_EXPORT CResourceScope
{
public:
    explicit CResourceScope(CResourceModule* module);
    ~CResourceScope();
    CResourceScope(const CResourceScope&) = delete;
    CResourceScope& operator=(const CResourceScope&) = delete;

private:
    CResourceModule* m_pPrevious;
};

// Every string table has one lookup, which reads that table and no other: LoadString the program's, whichever module
// is current, and each plug-in its own (the VYR plug-in vyr::LoadVyrString), through StringOf. A number read from a
// table that is not registered, or that the table lacks, is a fault of the build, not of the user's input:
// StringOf hands it to the string fault handler and gives back a text that names the number ("[missing string
// 45123]"), never another table's text and never an empty one.

// Called with the message of each string fault ("string 45123 is not in the Vyrpad string table", "the Vyrpad
// string table is not loaded: string 45123 was read"). The default handler writes it to stderr, once for each
// table and number; the test programs install one that fails the running test.
using TStringFaultHandler = void (*)(const std::string& message);
// Installs handler (nullptr puts the default back) and returns the one it replaces.
QUOREL_EXPORT TStringFaultHandler SetStringFaultHandler(TStringFaultHandler handler);
// The text of string nID from module's table; table names it in a fault's message. module nullptr means the table
// is not registered.
QUOREL_EXPORT std::string StringOf(const CResourceModule* module, std::string_view table, unsigned nID);
// The text of string nID from the program's string table.
QUOREL_EXPORT std::string LoadString(unsigned nID);
// Whether the program's string table has string nID, and its text (text is left as it was when not): for a lookup
// whose number may have no text, such as a menu command's status-bar prompt. No fault is reported.
QUOREL_EXPORT bool LoadString(unsigned nID, std::string& text);
// Menu nID from the current module, else the program's; nullptr when neither has it.
QUOREL_EXPORT const CMenuItem* LoadMenu(int nID);
// Accelerator table nID from the current module, else the program's; nullptr when neither has it.
QUOREL_EXPORT const std::vector<CAccelerator>* LoadAccelerators(int nID);
