// Point-map files with the fuzzer as the relay: the upload writes the map the relay announces and sends (its
// properties, chunks and checksum as they come) to a file, and the download reads a map file of fuzzed bytes and
// sends it. The upload leaves no file unless every chunk came and the checksum agreed, and never a file larger
// than a map may be.
#include "FuzzRelay.h"
#include "FuzzSupport.h"

#include "platform/ProgressSink.h"
#include "protocol/common/PointMapFiles.h"
#include "protocol/link/MessObj.h"

#include <filesystem>

namespace
{
class CQuietProgress : public IPointMapProgress, public CProgressSink
{
public:
    explicit CQuietProgress(bool bCancel) : m_bCancel(bCancel) {}
    CProgressSink& Begin(const std::string&, int) override { return *this; }
    void End() override {}
    void SetProgressRange(int, int, int) override {}
    void ReportStep() override {}
    bool IsCancelled() const override { return m_bCancel; }

private:
    bool m_bCancel;
};

constexpr size_t kLargestMap = 18432;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    SkipProtocolPauses();
    const bool upload = data.ConsumeBool();
    CQuietProgress progress(data.ConsumeIntegralInRange<int>(0, 15) == 0);
    const std::string path = FuzzFolder() + "/map.dnp";
    RemoveFuzzFile("map.dnp");
    if (!upload)
        WriteFuzzFile("map.dnp", data.ConsumeBytes<uint8_t>(data.ConsumeIntegralInRange<size_t>(0, 600)));

    CFuzzRelay relay(data);
    if (relay.HostHandle() < 0)
        return 0;
    CMessObj link(ELinkFamily::Kzr);
    link.SetCommPortHandle(relay.HostHandle());
    link.SetUnitAddress(1);
    if (upload)
    {
        const CPointMapOutcome outcome = UploadPointMapFile(link, path, progress);
        std::error_code error;
        const bool written = std::filesystem::exists(path, error);
        if (written && std::filesystem::file_size(path, error) > kLargestMap)
            FuzzFault("the upload wrote a map larger than a relay may hold");
        if (written && !outcome.m_result.Succeeded())
            FuzzFault("a failed upload left a file");
    }
    else
    {
        DownloadPointMapFile(link, path, progress);
    }
    return 0;
}
