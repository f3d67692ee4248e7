#pragma once

#include <span>
#include <string>
#include <string_view>

class CMemberPrinter;
struct CCallOptions;

// One relaycall command: its name on the command line, the export it calls, and how: the call resolves its
// arguments from the options (a record filled from member=value and --password), calls the export at
// address, prints what it read and returns the export's result. A command that cannot be called as asked
// (a value it does not take) returns kCannotCall after saying why on error.
struct CCallCommand
{
    static constexpr int kCannotCall = -1;

    const char* m_pszName;
    const char* m_pszExport;
    int (*m_pfnCall)(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
};

std::span<const CCallCommand> CallCommands();
// The command's export writes to the relay with the password text it is given, and sends nothing without four
// characters: every send export but the point-map file's, and the fault recorder's start and stop. (The fault
// recorder's configuration and header reads need it too when they read record 1, which stops the recorder first;
// their call says so.)
bool CommandNeedsPassword(const CCallCommand& command);
// The command of a name; nullptr when there is none.
const CCallCommand* FindCallCommand(std::string_view name);
