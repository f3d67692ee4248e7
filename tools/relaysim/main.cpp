// relaysim: a simulated relay on a pseudo-terminal, for trying the program and the test caller by hand.
//   relaysim [--family kzr|vyr] [--unit ADDRESS] [--password TEXT]
// Prints "PORT <device>" once the line is ready and answers until it is interrupted (SIGINT, SIGTERM): memory
// reads and writes, the password commit, unit identity, clock, breaker, energize, reset and contact data sets,
// the setting blocks of names, master trip, breaker failure and programmable logic, port settings, the
// settings groups, configuration, alarms and counters, the programmable curves, and for the KZR family the
// DNP 3.0 point-map file, metering, forcing and logical I/O status, a sample load profile, history records,
// waveform capture records and fault recorder records; for the VYR family its own setting blocks, metering,
// forcing and status, history, waveform capture, load profile and differential curves.

#include "CurveDataSets.h"
#include "DfrDataSets.h"
#include "ForcingDataSets.h"
#include "HistoryDataSets.h"
#include "LogicBlockDataSets.h"
#include "MeteringDataSets.h"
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

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace
{
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int)
{
    g_stop = 1;
}

int Usage()
{
    std::fprintf(stderr, "usage: relaysim [--family kzr|vyr] [--unit ADDRESS(hex)] [--password TEXT]\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    ELinkFamily family = ELinkFamily::Kzr;
    int unit = 1;
    std::string password = "    ";
    for (int i = 1; i < argc; ++i)
    {
        std::string arg = argv[i];
        if (i + 1 >= argc)
            return Usage();
        std::string value = argv[++i];
        if (arg == "--family" && (value == "kzr" || value == "vyr"))
            family = value == "kzr" ? ELinkFamily::Kzr : ELinkFamily::Vyr;
        else if (arg == "--unit")
            unit = int(std::strtol(value.c_str(), nullptr, 16));
        else if (arg == "--password" && value.size() == 4)
            password = value;
        else
            return Usage();
    }
    CRelaySim sim(family, unit);
    sim.SetPassword(password);
    CUnitDataSets::Install(sim);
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
        CVyrBlockDataSets::Install(sim);
        CVyrMeteringDataSets::Install(sim);
        CVyrControlDataSets::Install(sim);
        CVyrHistoryDataSets::Install(sim);
        CVyrWaveDataSets::Install(sim);
        CVyrProfileDataSets::Install(sim);
    }
    std::string error;
    if (!sim.Start(&error))
    {
        std::fprintf(stderr, "relaysim: cannot open a pseudo-terminal: %s\n", error.c_str());
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("PORT %s\n", sim.SlavePath().c_str());
    std::fflush(stdout);
    while (!g_stop)
        ::pause();
    sim.Stop();
    return 0;
}
