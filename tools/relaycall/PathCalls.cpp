/*
 * Each call lets TakePath vet the arguments first, so the export at the address runs only with
 * exactly one non-empty path and no password. A refusal returns CCallCommand::kCannotCall with the
 * reason in error; otherwise the export's own int comes back unchanged.
 */
#include "PathCalls.h"

#include "CallCommands.h"
#include "CallOptions.h"

namespace
{
// The path of path=FILE; false with the reason when anything else was given.
bool TakePath(const CCallOptions& options, std::string& path, std::string& error)
{
    if (options.m_bPassword)
    {
        error = options.m_strCommand + " takes no password";
        return false;
    }
    // The size is tested first, so m_values[0] is read only when it exists.
    if (options.m_values.size() != 1 || options.m_values[0].first != "path" || options.m_values[0].second.empty())
    {
        error = options.m_strCommand + " takes one value, path=FILE";
        return false;
    }
    path = options.m_values[0].second;
    return true;
}
} // namespace

int CallWithPath(void* address, const CCallOptions& options, CMemberPrinter&, std::string& error)
{
    std::string path;
    if (!TakePath(options, path, error))
        return CCallCommand::kCannotCall;
    return reinterpret_cast<int (*)(const char*)>(address)(path.c_str());
}

int CallWithPathAndText(void* address, const CCallOptions& options, CMemberPrinter&, std::string& error)
{
    std::string path;
    if (!TakePath(options, path, error))
        return CCallCommand::kCannotCall;
    return reinterpret_cast<int (*)(const char*, const char*)>(address)(path.c_str(), "");
}
