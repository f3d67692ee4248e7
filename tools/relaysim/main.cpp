// relaysim: a simulated relay on a pseudo-terminal, for trying the program and the test caller by hand.
//   relaysim [--family kzr|vyr] [--unit ADDRESS] [--password TEXT] [--catalog TEXT] [--firmware VERSION]
//            [--active-group primary|alternate1|alternate2]
//            [--fault NAME [--count N] [--skip N] [--every] [--delay MS]]...
//            [--refuse COMMAND[,COMMAND]... [--refuse-how nak|drop]]
//            [--modem connect|busy|no-carrier|silent] [--help]
// Prints "PORT <device>" once the line is ready and answers until it is interrupted (SIGINT, SIGTERM): memory
// reads and writes, the password commit, unit identity, clock, breaker, energize, reset and contact data sets,
// the setting blocks of names, master trip, breaker failure and programmable logic, port settings, the
// settings groups, configuration, alarms and counters, the programmable curves, and for the KZR family the
// DNP 3.0 point-map file, metering, forcing and logical I/O status, a sample load profile, history records,
// waveform capture records and fault recorder records; for the VYR family its own setting blocks, metering,
// forcing and status, history, waveform capture, load profile and differential curves. Each --fault switches
// on one fault of the relay's fault table; the options after it shape that fault. --catalog gives the relay the
// catalog number it reports (a VYR "831T..." has three windings; typed as the program shows it, "830R0412-61110",
// or as the relay holds it, "830R041261110"), --firmware the software version it reports (5.40 for a KZR relay
// and 2.40 for a VYR relay unless given; 5.99 or later with a DNP catalog number opens the DNP 3.0 windows),
// --active-group the VYR settings group it runs on.
// Twice is a line that sends every frame twice from then on; RefuseClockNak, RefuseClockDrop and RefuseClockSpoil
// are a relay that answers everything but its clock read. --refuse is a relay that refuses the reads it names (written
// 3-3-4, separated by commas), every time, with one refusal frame or, with --refuse-how drop, no answer at all.
// --refuse given again is what the relay refuses next: each SIGUSR1 moves it on to the next list (after the last, it
// refuses nothing) and it prints "REFUSING <list>" (or "REFUSING nothing") once the change holds, so that a test can
// have a relay that answers again, or refuses other reads, while the calls go on.
// --modem puts a dial-up modem in front of the relay: the printed port is then the modem's, which takes AT
// commands and answers a dial as asked (CONNECT 9600, BUSY, NO CARRIER or nothing) before passing frames on.

#include "CurveDataSets.h"
#include "DfrDataSets.h"
#include "ForcingDataSets.h"
#include "HistoryDataSets.h"
#include "LogicBlockDataSets.h"
#include "MeteringDataSets.h"
#include "ModemFront.h"
#include "PointMapDataSets.h"
#include "PortDataSets.h"
#include "RelaySim.h"
#include "SettingsDataSets.h"
#include "UnitDataSets.h"
#include "VyrBlockDataSets.h"
#include "VyrControlDataSets.h"
#include "VyrHistoryDataSets.h"
#include "VyrMeteringDataSets.h"
#include "VyrProfileDataSets.h"
#include "VyrWaveDataSets.h"
#include "WaveCaptureDataSets.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <pthread.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace
{
// Defaults that overrun the host's read deadline for one frame at 9600 baud and faster.
constexpr unsigned kDefaultLateMs = 3000;
constexpr unsigned kDefaultSlowMs = 250;
constexpr unsigned kDefaultTrickleMs = 500;
constexpr unsigned kDefaultStallMs = 3000;
// A copy that comes after a short reply has ended, at 9600 baud, and before the host's next request.
constexpr unsigned kDefaultTwiceMs = 500;
constexpr unsigned long kMaxDelayMs = 600000;

void PrintUsage(std::FILE* out)
{
    std::fprintf(out,
                 "usage: relaysim [--family kzr|vyr] [--unit ADDRESS(hex)] [--password TEXT] [--catalog TEXT]\n"
                 "                [--firmware VERSION] [--active-group primary|alternate1|alternate2]\n"
                 "                [--fault NAME [--count N] [--skip N] [--every] [--delay MS]]...\n"
                 "                [--refuse COMMAND[,COMMAND]... [--refuse-how nak|drop]]\n"
                 "                [--modem connect|busy|no-carrier|silent] [--help]\n"
                 "  --firmware VERSION  the software version the relay reports, 0.01 to 25.40 (default 5.40 for\n"
                 "              kzr, 2.40 for vyr); its rear communication software reports it too, to a tenth\n"
                 "  --fault NAME  commit a fault on purpose; the options after it shape that fault:\n"
                 "    --count N   spoil only the first N events (default: every event while the relay runs)\n"
                 "    --skip N    let the first N events pass (with --every: in each exchange; default 0)\n"
                 "    --every     spoil one event in every exchange, counted anew from each command frame\n"
                 "    --delay MS  LateAnswer: the wait before the frame (default %u ms);\n"
                 "                SlowBytes: the pause after each byte (default %u ms);\n"
                 "                Trickle: the pause between the bytes of noise (default %u ms);\n"
                 "                Stall: how long the relay stops reading and answering (default %u ms);\n"
                 "                Twice: the time from each frame to its copy (default %u ms)\n"
                 "  Stall's events are the frames of an exchange both ways, the command frame first: for instance\n"
                 "  --fault Stall --every --skip 2 --count 1 --delay 2500 stalls once, at the third frame of an\n"
                 "  exchange, as a relay stopped and resumed 2.5 s later does: it then answers all that came.\n"
                 "  Twice begins at the first frame the relay sends (after those --skip lets pass) and from then on\n"
                 "  every frame, answer or ACK, goes out once more, whole, --delay MS after it, for as long as the\n"
                 "  relay runs: as a relay behind a line that answers twice. Its own frames keep their timing.\n"
                 "  RefuseClockNak, RefuseClockDrop and RefuseClockSpoil spoil the clock reads (3-4-14) alone, every\n"
                 "  one unless --count N is given (--skip and --every count clock reads too): the relay answers a\n"
                 "  clock read with one refusal frame (unit 15 00 00), not at all, or with a wrong block sum, and\n"
                 "  every other request as usual.\n"
                 "  --refuse COMMAND[,COMMAND]...  refuse every read of these commands, written 3-3-4 and\n"
                 "              separated by commas (3-4-14,3-3-3 refuses the clock and the master trip outputs),\n"
                 "              every time; every other request is answered as usual. Given again, it is\n"
                 "              what the relay refuses next: each SIGUSR1 moves the relay on to the next\n"
                 "              list (after the last, it refuses nothing) and it prints REFUSING and the list\n"
                 "              (or REFUSING nothing) once the change holds\n"
                 "    --refuse-how nak|drop  answer each of them with one refusal frame (unit 15 00 00; the\n"
                 "              default) or not at all\n"
                 "  --modem ANSWER  a dial-up modem in front of the relay: the port printed is the modem's;\n"
                 "              it answers a dial with CONNECT 9600 (connect), BUSY, NO CARRIER or nothing\n"
                 "faults:\n",
                 kDefaultLateMs, kDefaultSlowMs, kDefaultTrickleMs, kDefaultStallMs, kDefaultTwiceMs);
    for (const auto& [name, kind] : CRelaySim::FaultNames())
        std::fprintf(out, "  %s\n", name.c_str());
}

int Usage()
{
    PrintUsage(stderr);
    return 2;
}

// A whole decimal number from min to max, digits alone (leading zeros as written); false for anything else.
bool ParseCount(const std::string& text, unsigned long min, unsigned long max, unsigned long& value)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    return ec == std::errc() && end == text.data() + text.size() && value >= min && value <= max;
}

// A relay's unit address: hexadecimal digits alone (leading zeros as written), 1 to FFF (no relay answers to 0).
bool ParseUnitAddress(const std::string& text, int& address)
{
    unsigned long value = 0;
    if (text.empty() || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 0xFFF)
        return false;
    address = int(value);
    return true;
}

// Read commands written as 3-3-4 (group, function and subfunction in decimal), separated by commas; false for
// anything else. Whether the relay's family reads them is for the caller to check.
bool ParseCommands(const std::string& text, std::vector<CRelayCommand>& commands)
{
    commands.clear();
    size_t start = 0;
    for (;;)
    {
        const size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        unsigned long part[3] = {};
        size_t from = 0;
        for (int i = 0; i < 3; ++i)
        {
            const size_t dash = i < 2 ? item.find('-', from) : item.size();
            // A group and a subfunction are one hexadecimal digit of a frame; a function up to 35 ('Z').
            if (dash == std::string::npos || !ParseCount(item.substr(from, dash - from), 0, i == 1 ? 35 : 15, part[i]))
                return false;
            from = dash + 1;
        }
        commands.emplace_back(int32_t(part[0]), int32_t(part[1]), int32_t(part[2]));
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

// Says why an option's value was refused, then the usage.
int Refuse(const std::string& why)
{
    std::fprintf(stderr, "relaysim: %s\n", why.c_str());
    return Usage();
}

// Refuses value, saying what option takes.
int RefuseValue(const std::string& option, const std::string& takes, const std::string& value)
{
    return Refuse(option + " takes " + takes + ", not \"" + value + "\"");
}
} // namespace

int main(int argc, char** argv)
{
    ELinkFamily family = ELinkFamily::Kzr;
    int unit = 1;
    std::string password = "    ";
    std::string catalog;
    std::optional<uint16_t> firmware;
    int activeGroup = 8;
    std::vector<CRelaySim::CFault> faults;
    bool bModem = false;
    // The lists of --refuse in order, the first refused from the start, each as written and as commands.
    std::vector<std::pair<std::string, std::vector<CRelayCommand>>> refusedReads;
    std::optional<CRelaySim::ERefusal> refusal;
    CModemFront::EAnswer modemAnswer = CModemFront::EAnswer::Connect;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--help")
        {
            PrintUsage(stdout);
            return 0;
        }
        const bool bShapesFault = arg == "--every" || arg == "--count" || arg == "--skip" || arg == "--delay";
        if (bShapesFault && faults.empty())
            return Refuse(arg + " shapes the fault before it: give --fault NAME first");
        if (arg == "--every")
        {
            faults.back().m_bEachExchange = true;
            continue;
        }
        constexpr std::string_view kValueOptions[] = {
            "--family", "--unit",  "--password", "--catalog", "--firmware", "--active-group", "--modem",
            "--fault",  "--count", "--skip",     "--delay",   "--refuse",   "--refuse-how"};
        if (std::find(std::begin(kValueOptions), std::end(kValueOptions), arg) == std::end(kValueOptions))
            return Refuse(arg.starts_with("-") ? "unknown option " + arg : "\"" + arg + "\" is not an option");
        if (i + 1 >= argc)
            return Refuse(arg + " needs a value");
        const std::string value = argv[++i];
        unsigned long number = 0;
        CRelaySim::EFault kind{};
        constexpr unsigned long kMostEvents = std::numeric_limits<int>::max();
        if (arg == "--family")
        {
            if (value != "kzr" && value != "vyr")
                return RefuseValue(arg, "kzr or vyr", value);
            family = value == "kzr" ? ELinkFamily::Kzr : ELinkFamily::Vyr;
        }
        else if (arg == "--unit")
        {
            if (!ParseUnitAddress(value, unit))
                return RefuseValue(arg, "the relay's unit address, 1 to FFF in hexadecimal", value);
        }
        else if (arg == "--password")
        {
            // The relay compares the four bytes a write carries: four characters of one byte each ("éé" is two
            // characters of two bytes, "éééé" four that take eight).
            if (value.size() != 4 ||
                !std::all_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
                return RefuseValue(arg, "the relay's password, four ASCII characters", value);
            password = value;
        }
        else if (arg == "--catalog")
        {
            if (!CUnitDataSets::RelayCatalog(value))
                return RefuseValue(arg,
                                   "the catalog number the relay reports, up to 15 digits and capital letters (a "
                                   "dash may follow the eighth)",
                                   value);
            catalog = *CUnitDataSets::RelayCatalog(value);
        }
        else if (arg == "--firmware")
        {
            if (!CUnitDataSets::FirmwareHundredths(value))
                return RefuseValue(arg, "the software version the relay reports, 0.01 to 25.40", value);
            firmware = CUnitDataSets::FirmwareHundredths(value);
        }
        else if (arg == "--active-group")
        {
            if (value != "primary" && value != "alternate1" && value != "alternate2")
                return RefuseValue(arg, "primary, alternate1 or alternate2", value);
            activeGroup = value == "primary" ? 8 : value == "alternate1" ? 9 : 10;
        }
        else if (arg == "--modem")
        {
            if (!CModemFront::AnswerByName(value, modemAnswer))
                return RefuseValue(arg, "connect, busy, no-carrier or silent", value);
            bModem = true;
        }
        else if (arg == "--fault")
        {
            if (!CRelaySim::FaultByName(value, kind))
                return RefuseValue(arg, "the name of a fault of the list below", value);
            CRelaySim::CFault fault{kind};
            fault.m_nCount = std::numeric_limits<int>::max();
            fault.m_nDelayMs = kind == CRelaySim::EFault::SlowBytes ? kDefaultSlowMs
                               : kind == CRelaySim::EFault::Trickle ? kDefaultTrickleMs
                               : kind == CRelaySim::EFault::Stall   ? kDefaultStallMs
                               : kind == CRelaySim::EFault::Twice   ? kDefaultTwiceMs
                                                                    : kDefaultLateMs;
            faults.push_back(fault);
        }
        else if (arg == "--refuse")
        {
            std::vector<CRelayCommand> commands;
            if (!ParseCommands(value, commands))
                return RefuseValue(arg, "read commands written 3-3-4, separated by commas", value);
            refusedReads.emplace_back(value, std::move(commands));
        }
        else if (arg == "--refuse-how")
        {
            if (value != "nak" && value != "drop")
                return RefuseValue(arg, "nak or drop", value);
            refusal = value == "nak" ? CRelaySim::ERefusal::Nak : CRelaySim::ERefusal::Drop;
        }
        // A fault spoils at least one event and waits at least a millisecond, or it would be no fault: --count 0
        // and --delay 0 are refused; --skip 0 lets no event pass, as without it.
        else if (arg == "--count")
        {
            if (!ParseCount(value, 1, kMostEvents, number))
                return RefuseValue(arg, "how many events the fault spoils, 1 to " + std::to_string(kMostEvents), value);
            faults.back().m_nCount = int(number);
        }
        else if (arg == "--skip")
        {
            if (!ParseCount(value, 0, kMostEvents, number))
                return RefuseValue(
                    arg, "how many events the fault lets pass first, 0 to " + std::to_string(kMostEvents), value);
            faults.back().m_nSkip = int(number);
        }
        else if (arg == "--delay")
        {
            if (!ParseCount(value, 1, kMaxDelayMs, number))
                return RefuseValue(arg, "milliseconds, 1 to " + std::to_string(kMaxDelayMs), value);
            faults.back().m_nDelayMs = unsigned(number);
        }
    }
    if (refusal && refusedReads.empty())
        return Refuse("--refuse-how says how the reads of --refuse are refused: give --refuse too");
    // Only a read can be refused with its answer; the family decides what is a read.
    for (const auto& [text, commands] : refusedReads)
        for (const CRelayCommand& command : commands)
            if (const CCommandMapRow* row = FindCommand(command, family); !row || row->m_eKind != ECommandKind::Read)
                return RefuseValue("--refuse", "read commands of the relay's family", text);
    // SIGINT and SIGTERM end the relay, SIGUSR1 moves it on to the next list of --refuse. They are blocked before any
    // thread starts, so every thread inherits the block and the signal stays pending until the main thread takes it
    // with sigwait: delivered to the relay's own thread, it would be lost to a main thread asleep in pause().
    sigset_t relaySignals;
    sigemptyset(&relaySignals);
    sigaddset(&relaySignals, SIGINT);
    sigaddset(&relaySignals, SIGTERM);
    sigaddset(&relaySignals, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &relaySignals, nullptr);
    CRelaySim sim(family, unit);
    // Left running beside the program for days, the relay keeps only its latest frames: it prints none of them.
    sim.SetLogLimits(CRelaySim::kStandAloneLogFrames, CRelaySim::kStandAloneTextBytes);
    sim.SetPassword(password);
    std::shared_ptr<CUnitDataSets> unitData = CUnitDataSets::Install(sim);
    CUnitDataSets::CIdentity identity = unitData->Identity();
    if (!catalog.empty())
        identity.m_strCatalog = catalog;
    if (firmware)
        CUnitDataSets::SetFirmware(identity, *firmware);
    unitData->SetIdentity(identity);
    CLogicBlockDataSets::Install(sim);
    CPortDataSets::Install(sim);
    CSettingsDataSets::Install(sim);
    CCurveDataSets::Install(sim);
    if (family == ELinkFamily::Kzr)
    {
        CPointMapDataSets::Install(sim);
        CMeteringDataSets::Install(sim);
        CForcingDataSets::Install(sim);
        CHistoryDataSets::Install(sim)->FillSample();
        CWaveCaptureDataSets::Install(sim);
        CDfrDataSets::Install(sim)->FillSample();
    }
    else
    {
        // The VYR relay's own blocks replace the KZR layouts of the same commands.
        CVyrBlockDataSets::Install(sim)->SetActiveGroup(activeGroup);
        CVyrMeteringDataSets::Install(sim);
        CVyrControlDataSets::Install(sim);
        CVyrHistoryDataSets::Install(sim);
        CVyrWaveDataSets::Install(sim);
        CVyrProfileDataSets::Install(sim);
    }
    for (const CRelaySim::CFault& fault : faults)
        sim.AddFault(fault);
    const CRelaySim::ERefusal refusalHow = refusal.value_or(CRelaySim::ERefusal::Nak);
    if (!refusedReads.empty())
        sim.RefuseReads(refusedReads.front().second, refusalHow);
    std::string error;
    if (!sim.Start(&error))
    {
        std::fprintf(stderr, "relaysim: cannot open a pseudo-terminal: %s\n", error.c_str());
        return 1;
    }
    std::unique_ptr<CModemFront> modem;
    if (bModem)
    {
        modem = std::make_unique<CModemFront>(sim.SlavePath());
        modem->SetAnswer(modemAnswer);
        if (!modem->Start(&error))
        {
            std::fprintf(stderr, "relaysim: cannot start the modem: %s\n", error.c_str());
            return 1;
        }
    }
    std::printf("PORT %s\n", modem ? modem->SlavePath().c_str() : sim.SlavePath().c_str());
    std::fflush(stdout);
    int signal = 0;
    for (size_t refusing = 0; sigwait(&relaySignals, &signal) == 0 && signal == SIGUSR1;)
    {
        refusing = std::min(refusing + 1, refusedReads.size());
        const bool bNone = refusing == refusedReads.size();
        sim.RefuseReads(bNone ? std::vector<CRelayCommand>() : refusedReads[refusing].second, refusalHow);
        std::printf("REFUSING %s\n", bNone ? "nothing" : refusedReads[refusing].first.c_str());
        std::fflush(stdout);
    }
    if (modem)
        modem->Stop();
    sim.Stop();
    return 0;
}
