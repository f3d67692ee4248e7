/*
 * Looks up a text in the program module's string table, empty without a module.
 */
#include "ProgramString.h"

#include "platform/ResourceModule.h"

std::string ProgramString(unsigned nID)
{
    std::string text;
    if (const CResourceModule* program = CResourceModule::GetProgram())
        program->Strings().Lookup(nID, text);
    return text;
}
