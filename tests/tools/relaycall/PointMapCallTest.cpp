// relaycall's point-map commands: KzrProtocol's transfer run in a program without windows.

#include "tests/support/PtyFixture.h"
#include "tests/tools/relaycall/RelayCallRun.h"
#include "tools/relaysim/PointMapDataSets.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using Bytes = CRelaySim::Bytes;

namespace
{
TEST(PointMapCallTest, SendsAFileAndGetsItBack)
{
    UsePrivateLockFolder();
    CRelaySim sim(ELinkFamily::Kzr, 1);
    std::string error;
    ASSERT_TRUE(sim.Start(&error)) << error;
    auto map = CPointMapDataSets::Install(sim);
    const fs::path folder = fs::temp_directory_path() / ("quorel-pointmap-call-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string sent = (folder / "sent.dnp").string();
    const std::string received = (folder / "received.dnp").string();
    Bytes bytes(450);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i ^ 0x5A);
    std::ofstream(sent, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    auto call = [&](std::vector<std::string> rest)
    {
        std::vector<std::string> args = {"--library", "KzrProtocol", "--port", sim.SlavePath(), "--unit", "1"};
        args.insert(args.end(), rest.begin(), rest.end());
        return RunRelayCall(args);
    };

    CRelayCallRun run = call({"sendpointmap", "path=" + sent});
    EXPECT_EQ(run.m_nExit, 0);
    EXPECT_EQ(run.m_strOut, "result=1\n");
    EXPECT_EQ(map->File().m_bytes, bytes);

    run = call({"getpointmap", "path=" + received});
    EXPECT_EQ(run.m_nExit, 0);
    std::ifstream in(received, std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), bytes);

    // Only path=FILE is taken.
    const size_t requests = map->Requests().size();
    EXPECT_EQ(call({"getpointmap"}).m_nExit, 2);
    EXPECT_EQ(call({"getpointmap", "file=" + received}).m_nExit, 2);
    EXPECT_EQ(call({"sendpointmap", "path=" + sent, "--password", "PW12"}).m_nExit, 2);
    EXPECT_EQ(map->Requests().size(), requests);
    sim.Stop();
    fs::remove_all(folder);
}
} // namespace
