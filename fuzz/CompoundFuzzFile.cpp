/*
 * Loads the streams of a compound file into a map and writes altered copies of such a map back to
 * disk. One loaded map can serve as the template for many inputs, because the edits are made on a
 * copy. The input chooses up to three edits, each working on what the earlier ones left.
 */
#include "CompoundFuzzFile.h"

#include "platform/CompoundFile.h"

#include <filesystem>

CStreamMap ReadStreams(const std::string& path)
{
    CStreamMap streams;
    CCompoundFile file;
    if (!file.Open(path, CCompoundFile::EOpenMode::Read))
        return streams;
    for (const std::string& name : file.GetStreamNames())
        file.ReadStream(name, streams[name]);
    return streams;
}

bool WriteFuzzedStreams(const CStreamMap& templateStreams, FuzzedDataProvider& data, const std::string& path)
{
    CStreamMap streams = templateStreams;
    const size_t changes = data.ConsumeIntegralInRange<size_t>(0, 3);
    // Each pass picks its stream afresh, since erase() invalidates the iterator. With no stream
    // left, size() - 1 would wrap round, so the loop ends first.
    for (size_t i = 0; i < changes && !streams.empty(); ++i)
    {
        auto it = streams.begin();
        std::advance(it, data.ConsumeIntegralInRange<size_t>(0, streams.size() - 1));
        switch (data.ConsumeIntegralInRange<int>(0, 4))
        {
        case 0: // a stream cut short
            it->second.resize(data.ConsumeIntegralInRange<size_t>(0, it->second.size()));
            break;
        case 1: // a stream missing
            streams.erase(it);
            break;
        case 2: // a few bytes changed in place
            for (size_t n = data.ConsumeIntegralInRange<size_t>(1, 8); n > 0 && !it->second.empty(); --n)
                it->second[data.ConsumeIntegralInRange<size_t>(0, it->second.size() - 1)] =
                    data.ConsumeIntegral<uint8_t>();
            break;
        case 3: // a stream of other bytes
            it->second = data.ConsumeBytes<uint8_t>(data.ConsumeIntegralInRange<size_t>(0, 4096));
            break;
        default: // a stream nobody expects
            // The drawn name may be empty, and the write loop below then skips it, or match an
            // existing stream, whose bytes are replaced.
            streams[data.ConsumeRandomLengthString(31)] = data.ConsumeBytes<uint8_t>(64);
            break;
        }
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    CCompoundFile file;
    if (!file.Create(path))
        return false;
    for (const auto& [name, bytes] : streams)
        if (!name.empty() && !file.WriteStream(name, bytes))
            return false;
    return bool(file.Commit());
}
