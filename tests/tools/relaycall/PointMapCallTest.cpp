// relaycall's point-map commands: KzrProtocol's transfer run in a program without windows.

#include "tests/protocol/common/PointMapFolder.h"
#include "tests/tools/relaycall/RelayCallBench.h"
#include "tools/relaysim/PointMapDataSets.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using Bytes = CRelaySim::Bytes;

namespace
{
// Runs relaycall twice against a simulated Kzr relay: the first call sends a 450-byte file, the
// second fetches it into another file, and both the relay's copy and the fetched file must equal
// the bytes first written. Three refused command lines must then exit with 2 and leave the relay's
// request count as it was.
TEST(PointMapCallTest, SendsAFileAndGetsItBack)
{
    CRelayCallBench bench(ELinkFamily::Kzr);
    CRelaySim& sim = bench.m_sim;
    std::string error;
    ASSERT_TRUE(bench.Start(&error)) << error;
    auto map = CPointMapDataSets::Install(sim);
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    const fs::path folder = fs::temp_directory_path() / ("quorel-pointmap-call-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string sent = (folder / "sent.dnp").string();
    const std::string received = (folder / "received.dnp").string();
    Bytes bytes(450);
    // The pattern starts again after 256 bytes, so bytes 0 and 256 are both 0x5A while
    // neighbouring bytes differ.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i ^ 0x5A);
    CPointMapFolder::Write(sent, bytes);

    CRelayCallRun run = bench.Run({"sendpointmap", "path=" + sent});
    EXPECT_EQ(run.m_nExit, 0);
    EXPECT_EQ(run.m_strOut, "result=1\n");
    EXPECT_EQ(map->File().m_bytes, bytes);

    run = bench.Run({"getpointmap", "path=" + received});
    EXPECT_EQ(run.m_nExit, 0);
    std::ifstream in(received, std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), bytes);

    // Only path=FILE is taken.
    const size_t requests = map->Requests().size();
    EXPECT_EQ(bench.Run({"getpointmap"}).m_nExit, 2);
    EXPECT_EQ(bench.Run({"getpointmap", "file=" + received}).m_nExit, 2);
    EXPECT_EQ(bench.Run({"sendpointmap", "path=" + sent, "--password", "PW12"}).m_nExit, 2);
    EXPECT_EQ(map->Requests().size(), requests);
    sim.Stop();
    fs::remove_all(folder);
}
} // namespace
