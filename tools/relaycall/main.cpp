// relaycall: a small test caller that loads a protocol library from its own folder and calls one of its
// exports on a serial port, as the program does. It prints what the export read as member=value lines and
// the export's result; it exits 0 when the export returned 1, 1 when it returned 0, and 2 when it could not
// call it (usage, library, port) or could not take the link. The link is not taken when another relay exchange of
// this computer (a program, another relaycall) held it all the while, which it says, or when the link's lock file
// could not be opened at all (no usable runtime folder, a folder that refuses the file, something else than a
// regular file under its name): that is no busy link, and it says which folder or file failed and why. An export
// that failed with the lock taken exits 1 as ever; when a file of the link in the runtime folder was refused
// during it (a line's state file), what was refused is said on the error output too.

#include "CallCommands.h"
#include "CallOptions.h"
#include "MemberPrinter.h"

#include "platform/NamedLock.h"
#include "platform/SerialPort.h"
#include "platform/SharedLibrary.h"
#include "platform/StateFile.h"
#include "protocol/link/LinkSettings.h"
#include "protocol/link/MessObj.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{
constexpr int kExitCannotCall = 2;

int Fail(const std::string& why)
{
    std::fprintf(stderr, "relaycall: %s\n", why.c_str());
    return kExitCannotCall;
}

// Opens the port as the program opens a relay link: exclusively, the line the baud and frame gave, the link
// time-outs of the baud. Returns the handle, or -1 with the reason in error.
int OpenRelayPort(const CCallOptions& options, std::string& error)
{
    const CLineSettings& line = options.m_line;
    int e = 0;
    const int port = PortOpen(options.m_strPort, e);
    if (port == kInvalidPortHandle)
    {
        error = "cannot open " + options.m_strPort + ": " + PortErrorText(e);
        return kInvalidPortHandle;
    }
    if ((e = PortSetLine(port, line)) != 0)
    {
        // The values were checked: a refusal here is the device's own (a pseudo-terminal may take no parity).
        PortClose(port);
        error = "cannot set " + options.m_strPort + " to " + std::to_string(line.m_nBaud) + " baud, \"" +
                options.m_strFrame + "\": " + PortErrorText(e);
        return kInvalidPortHandle;
    }
    if ((e = PortSetTimeouts(port, LinkTimeouts(LinkTimeoutConstantMs(line.m_nBaud)))) != 0)
    {
        PortClose(port);
        error = "cannot set up " + options.m_strPort + ": " + PortErrorText(e);
        return kInvalidPortHandle;
    }
    return port;
}
} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h")
        {
            std::fputs(CallUsage().c_str(), stdout);
            return 0;
        }
    CCallOptions options;
    std::string error;
    if (!ParseCallOptions(std::vector<std::string>(argv + 1, argv + argc), options, error))
    {
        std::fprintf(stderr, "relaycall: %s\n%s", error.c_str(), CallUsage().c_str());
        return kExitCannotCall;
    }
    const CCallCommand& command = *FindCallCommand(options.m_strCommand);

    CSharedLibrary library;
    if (!library.Load(options.m_strLibrary))
        return Fail("cannot load " + options.m_strLibrary + ": " + library.ErrorText());
    auto* setCommPortHandle = library.Function<int(int)>("SetCommPortHandle");
    auto* setUnitAddress = library.Function<int(int)>("SetUnitAddress");
    auto* getMessObj = library.Function<CMessObj*()>("GetMessObj");
    void* address = library.Symbol(command.m_pszExport);
    if (!setCommPortHandle || !setUnitAddress || !address)
        return Fail(options.m_strLibrary + " lacks SetCommPortHandle, SetUnitAddress or " + command.m_pszExport);

    const int port = OpenRelayPort(options, error);
    if (port == kInvalidPortHandle)
        return Fail(error);
    // What the link's files in the runtime folder refuse from here on belongs to this call.
    CStateFile::ClearProblem();
    setCommPortHandle(port);
    setUnitAddress(options.m_nUnitAddress);

    // What the export read is printed once it is known that it reached the relay.
    std::ostringstream read;
    CMemberPrinter printer(read);
    // The exchanges wait for the machine-wide link lock; a wait that ran out means someone else held the link,
    // a lock file that could not be opened that the runtime folder is of no use (CStateFile::Problem says why).
    const unsigned long nBusyBefore = CNamedLock::TimedOutWaits(CMessObj::kLockName);
    const unsigned long nUnopenedBefore = CNamedLock::FailedOpens(CMessObj::kLockName);
    const int result = command.m_pfnCall(address, options, printer, error);
    const bool bLinkBusy = CNamedLock::TimedOutWaits(CMessObj::kLockName) != nBusyBefore;
    const bool bLockUnopened = CNamedLock::FailedOpens(CMessObj::kLockName) != nUnopenedBefore;
    const std::string problem = CStateFile::Problem();
    // The library's own link: a relay that answered but whose line could not be proved is not a silent line.
    const CMessObj* link = getMessObj ? getMessObj() : nullptr;
    const bool bUnproved = link && link->LastExchangeUnproved() && link->LastExchangeHeard();
    const bool bUnprovedLately = link && link->LastExchangeUnproved() && !bUnproved && link->LineHeardLately();

    // The port goes back as the program's link close leaves it: the library holds no handle.
    setCommPortHandle(kInvalidPortHandle);
    PortClose(port);
    if (result == CCallCommand::kCannotCall)
        return Fail(error);
    if (result != 1 && bLockUnopened)
        return Fail(problem.empty() ? "the link's lock file cannot be opened" : problem);
    if (result != 1 && bLinkBusy)
        return Fail("another relay exchange on this computer is using the link; try again when it has ended");
    // A runtime folder that cannot keep the line's state is told whatever the result: the line was proved before
    // every exchange, and a call after this one in another process may have to prove it again.
    if (!problem.empty())
        std::fprintf(stderr, "relaycall: %s\n", problem.c_str());
    if (result != 1 && bUnproved)
        std::fprintf(stderr, "relaycall: the relay answered, but its answers could not be proved to be in step with "
                             "the requests; nothing it sent was taken\n");
    else if (result != 1 && bUnprovedLately)
        std::fprintf(stderr, "relaycall: nothing came now; the relay answered on this line within the last minute, "
                             "but its answers could not be proved to be in step with the requests\n");
    printer.Print("result", int64_t(result));
    std::cout << read.str();
    std::cout.flush();
    return result == 1 ? 0 : 1;
}
