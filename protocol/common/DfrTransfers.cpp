#include "DfrTransfers.h"

#include "platform/TimeService.h"
#include "protocol/link/DataUnits.h"
#include "protocol/link/MessObj.h"
#include "protocol/link/ProtocolCommandTable.h"
#include "quorel/records/FirmwareRules.h"

#include <algorithm>

namespace
{
constexpr int kReplyDataOffset = 3; // the control structure in a memory read's reply
constexpr int kRecordOffset = 6;    // the first field of a record read's reply
constexpr uint8_t kFileService = 0x17;

struct CRequestRow
{
    EDfrRequest m_eRequest;
    uint8_t m_nKind;      // byte 5
    uint8_t m_abFlag[2];  // bytes 6-7
    uint8_t m_nWords;     // byte 8
    uint8_t m_abRead[3];  // bytes 9-11
    uint8_t m_abRange[3]; // bytes 12-14
};
constexpr CRequestRow kRequests[] = {
    {EDfrRequest::Configuration, 0x06, {0x80, 0x00}, 0x65, {0x06, 0x81, 0x00}, {0x01, 0x02, 0x00}},
    {EDfrRequest::Headers, 0x06, {0x80, 0x00}, 0x0E, {0x06, 0x81, 0x00}, {0x01, 0x02, 0x00}},
    {EDfrRequest::ControlStatus, 0x06, {0x80, 0x00}, 0x01, {0x06, 0x81, 0x00}, {0x01, 0x02, 0x00}},
    {EDfrRequest::Data, 0x07, {0x00, 0x00}, 0x52, {0x07, 0x00, 0x00}, {0x02, 0x04, 0x00}},
};

// Data requests: byte 17 asks for the block again after a failed exchange, or for the next one.
constexpr uint8_t kDataFirstBlock = 1;
constexpr uint8_t kDataNextBlock = 2;
constexpr uint8_t kDataBlockAgain = 3;

const CRelayCommand& RecordCommand(float firmware)
{
    return DfrReadsByFileTransfer(firmware) ? kCmdDfrFileTransfer : kCmdDfrOlderRead;
}

// The control structure's address unit: its word address and its word count.
std::array<uint8_t, 3> ControlAddressUnit(uint8_t words)
{
    std::array<uint8_t, 3> unit;
    PutAddressHead(unit.data(), kDfrControlAddress, words);
    return unit;
}

// A copy of a reply in a buffer that reaches one byte further, that byte 0: a record's last field ends there.
template <size_t N> std::array<uint8_t, N + 1> WithTrailingZero(std::span<const uint8_t, N> reply)
{
    std::array<uint8_t, N + 1> bytes{};
    std::copy(reply.begin(), reply.end(), bytes.begin());
    return bytes;
}

uint16_t U16(const uint8_t* p)
{
    return uint16_t(GetBE16(p));
}

int ExchangeRecord(CMessObj& link, float firmware, const std::array<uint8_t, kDfrRequestUnits * 3>& request,
                   std::span<uint8_t> reply)
{
    return link.WriteHeaderAndRead(RecordCommand(firmware), request, reply);
}

// Up to three exchanges of one request until one succeeds; the last code when none did.
int ExchangeWithRetries(CMessObj& link, float firmware, const std::array<uint8_t, kDfrRequestUnits * 3>& request,
                        std::span<uint8_t> reply)
{
    int code = 0;
    for (int attempt = 0; attempt < kDfrReadAttempts; ++attempt)
        if ((code = ExchangeRecord(link, firmware, request, reply)) == 0)
            break;
    return code;
}

CTransferResult WriteControlBytes(CMessObj& link, std::span<const uint8_t, kDfrControlBytes> bytes, bool retry,
                                  int transaction)
{
    uint8_t units[kDfrControlUnits * 3] = {};
    PutAddressHead(units, kDfrControlAddress, kDfrControlWords);
    std::copy(bytes.begin(), bytes.end(), units + 3);
    if (int code = link.WriteTransaction(kCmdDfrWriteWords, units, true, retry); code != 0)
        return CTransferResult::Failed(transaction, code);
    return {};
}

// The password commit of the recorder's area, as the link's WritePassword sends it.
CTransferResult Commit(CMessObj& link, std::string_view password, bool retry, int transaction)
{
    uint8_t block[kPasswordCommitUnits * 3];
    BuildPasswordCommit(CommitAddress::kKzrFaultRecorder, password, block);
    if (link.WriteTransaction(kCmdDfrWriteWords, block, true, retry) != 0)
        return CTransferResult::CommitFailed(transaction);
    return {};
}
} // namespace

std::array<uint8_t, kDfrRequestUnits * 3> BuildDfrRequest(EDfrRequest request, int unitAddress, uint8_t recordByte,
                                                          uint8_t dataByte)
{
    const CRequestRow* row = &kRequests[0];
    for (const CRequestRow& r : kRequests)
        if (r.m_eRequest == request)
            row = &r;
    std::array<uint8_t, kDfrRequestUnits * 3> b{};
    b[0] = kDfrRequestUnits;
    b[3] = uint8_t(unitAddress);
    b[4] = kFileService;
    b[5] = row->m_nKind;
    std::copy_n(row->m_abFlag, 2, &b[6]);
    b[8] = row->m_nWords;
    std::copy_n(row->m_abRead, 3, &b[9]);
    std::copy_n(row->m_abRange, 3, &b[12]);
    b[15] = recordByte;
    b[17] = request == EDfrRequest::Data ? dataByte : 0;
    return b;
}

void DecodeDfrControl(std::span<const uint8_t, kDfrControlBytes> b, CDfrControlValues& c)
{
    c.m_wRunState = U16(&b[0]);
    c.m_wUpdateFlag = U16(&b[2]);
    c.m_wOneShot = U16(&b[4]);
    c.m_dwMiscTriggers = GetBE32(&b[6]);
    c.m_dwElementTriggers = GetBE32(&b[10]);
    c.m_wAnalogChannels = U16(&b[14]);
    c.m_wPreTriggerCycles = U16(&b[16]);
    c.m_wPostTriggerCycles = U16(&b[18]);
}

void EncodeDfrControl(const CDfrControlValues& c, std::span<uint8_t, kDfrControlBytes> b)
{
    PutBE16(&b[0], c.m_wRunState);
    PutBE16(&b[2], c.m_wUpdateFlag);
    PutBE16(&b[4], c.m_wOneShot);
    PutBE32(&b[6], c.m_dwMiscTriggers);
    PutBE32(&b[10], c.m_dwElementTriggers);
    PutBE16(&b[14], c.m_wAnalogChannels);
    PutBE16(&b[16], c.m_wPreTriggerCycles);
    PutBE16(&b[18], c.m_wPostTriggerCycles);
}

namespace
{
// Bytes 6 to 17 of a record status reply: count, number and triggers (the element word as 16 or 32 bits), then
// from byte 18 the sixteen-bit fields from the year on, as many as count says.
void DecodeStatusHead(const uint8_t* b, bool elementsAs32, int fields, CDfrStatusValues& s)
{
    s.m_wRecordsStored = U16(&b[6]);
    s.m_wRecordNumber = U16(&b[8]);
    s.m_dwMiscTriggers = GetBE32(&b[10]);
    s.m_dwElementTriggers = elementsAs32 ? GetBE32(&b[14]) : GetBE16(&b[14]);
    uint16_t* const words[] = {&s.m_wYear,          &s.m_wMonth,       &s.m_wDay,          &s.m_wHours,
                               &s.m_wMinutes,       &s.m_wSeconds,     &s.m_wHundredths,   &s.m_wOffsetCount,
                               &s.m_wDataChannels,  &s.m_wAnalogCount, &s.m_wDigitalCount, &s.m_wLineFrequency,
                               &s.m_wSamplingRates, &s.m_wSampleRate,  &s.m_wLastSample};
    for (int i = 0; i < fields; ++i)
        *words[i] = U16(&b[18 + 2 * i]);
}
} // namespace

void DecodeDfrConfiguration(std::span<const uint8_t, kDfrConfigurationUnits * 3> reply, CDfrStatusValues& status)
{
    // The tenth descriptor's last byte (byte 207) lies one past the 69 units the relay is asked for: it is
    // never read from beyond the reply, it counts as 0.
    const auto b = WithTrailingZero(reply);
    DecodeStatusHead(b.data(), false, 15, status);
    for (int i = 0; i < kDfrChannels; ++i)
    {
        const uint8_t* p = &b[48 + 16 * i];
        CDfrChannelValues& c = status.m_aChannel[size_t(i)];
        c.m_wNumber = U16(&p[0]);
        c.m_wIdentifier = U16(&p[2]);
        c.m_wPhase = U16(&p[4]);
        c.m_wUnits = U16(&p[6]);
        c.m_dwNumerator = GetBE32(&p[8]);
        c.m_lDivisor = int32_t(GetBE32(&p[12]));
    }
}

void DecodeDfrHeaders(std::span<const uint8_t, kDfrHeaderUnits * 3> reply, CDfrStatusValues& status)
{
    // The offset count's low byte (byte 33) lies one past the 11 units: it counts as 0.
    const auto b = WithTrailingZero(reply);
    DecodeStatusHead(b.data(), true, 8, status);
}

void DecodeDfrData(std::span<const uint8_t, kDfrDataUnits * 3> b, CDfrDataValues& d)
{
    d.m_wDataRecordNumber = U16(&b[6]);
    d.m_wRequestKind = U16(&b[8]);
    d.m_wBlocksRemaining = U16(&b[12]);
    d.m_dwFaultStatus = GetBE32(&b[14]);
    d.m_dwPickupStatus = GetBE32(&b[18]);
    d.m_dwMiscStatus = GetBE32(&b[22]);
    for (int i = 0; i < kDfrSamples; ++i)
        d.m_anSample[size_t(i)] = int16_t(U16(&b[26 + 2 * i]));
}

CTransferResult ReadDfrControlBytes(CMessObj& link, std::span<uint8_t, kDfrControlBytes> bytes)
{
    uint8_t reply[kDfrControlUnits * 3] = {};
    const auto unit = ControlAddressUnit(kDfrControlWords);
    if (int code = link.ReadAtAddress(kCmdDfrReadWords, unit, reply, false, true); code != 0)
        return CTransferResult::Failed(1, code);
    std::copy_n(reply + kReplyDataOffset, kDfrControlBytes, bytes.begin());
    return {};
}

CTransferResult ReadDfrControl(CMessObj& link, CDfrControlValues& control)
{
    uint8_t bytes[kDfrControlBytes];
    CTransferResult result = ReadDfrControlBytes(link, bytes);
    if (result.Succeeded())
        DecodeDfrControl(bytes, control);
    return result;
}

CTransferResult WriteDfrControl(CMessObj& link, std::string_view password, CDfrControlValues& control)
{
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    control.m_wRunState = 0;
    control.m_wUpdateFlag = 1;
    uint8_t bytes[kDfrControlBytes];
    EncodeDfrControl(control, bytes);
    if (CTransferResult write = WriteControlBytes(link, bytes, false, 1); !write.Succeeded())
        return write;
    return Commit(link, password, false, 2);
}

CTransferResult DfrStartStop(CMessObj& link, std::string_view password, bool start)
{
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    uint8_t bytes[kDfrControlBytes];
    if (CTransferResult read = ReadDfrControlBytes(link, bytes); !read.Succeeded())
        return read;
    PutBE16(bytes, start ? 1 : 0);
    if (CTransferResult write = WriteControlBytes(link, bytes, true, 2); !write.Succeeded())
        return write;
    return Commit(link, password, true, 3);
}

CTransferResult ReadDfrRecordStatus(CMessObj& link, float firmware, std::string_view password, EDfrRequest request,
                                    CDfrStatusValues& status)
{
    // Reading record 1 needs the recorder stopped; it stays stopped, also when the read then fails.
    if (status.m_wRecordNumber == 1)
        if (CTransferResult stop = DfrStartStop(link, password, false); !stop.Succeeded())
            return stop;

    const auto header = BuildDfrRequest(request, link.GetUnitAddress(), uint8_t(status.m_wRecordNumber));
    CDfrStatusValues read = status;
    if (request == EDfrRequest::Configuration)
    {
        uint8_t reply[kDfrConfigurationUnits * 3] = {};
        if (int code = ExchangeWithRetries(link, firmware, header, reply); code != 0)
            return CTransferResult::Failed(4, code);
        DecodeDfrConfiguration(reply, read);
    }
    else
    {
        uint8_t reply[kDfrHeaderUnits * 3] = {};
        if (int code = ExchangeWithRetries(link, firmware, header, reply); code != 0)
            return CTransferResult::Failed(4, code);
        DecodeDfrHeaders(reply, read);
    }
    status = read;
    return {};
}

CTransferResult ReadDfrDataBlock(CMessObj& link, float firmware, CDfrDataValues& data)
{
    uint8_t reply[kDfrDataUnits * 3] = {};
    uint8_t ask = uint8_t(data.m_wRequestKind);
    int code = 0;
    for (int attempt = 0; attempt < kDfrReadAttempts; ++attempt)
    {
        if (attempt > 0)
            CTimeService::Instance().Pause(kDfrDataRetryPauseMs);
        const auto header =
            BuildDfrRequest(EDfrRequest::Data, link.GetUnitAddress(), uint8_t(data.m_wDataRecordNumber), ask);
        code = ExchangeRecord(link, firmware, header, reply);
        if (code != 0)
        {
            // The first block is asked for as such again: "again" would be the last block the relay served,
            // which may be of an earlier read. A request that never went (the line could not be proved) is asked
            // for as it was.
            if (ask != kDataFirstBlock && code != CMessObj::kNotSent)
                ask = kDataBlockAgain;
            continue;
        }
        const uint16_t remaining = U16(&reply[12]);
        const bool follows =
            ask == kDataFirstBlock || data.m_wBlocksRemaining == 0 || data.m_wBlocksRemaining - remaining == 1;
        if (attempt == 0 || follows)
            break;
        // The last block again: the relay never took the failed exchange's request, so the next is asked for.
        // Any other count means the relay served a block of a request that timed out and is past the one that
        // follows: that block is lost to this read, which fails rather than leave a gap in the record.
        if (remaining != data.m_wBlocksRemaining || attempt + 1 == kDfrReadAttempts)
            return CTransferResult::Refused();
        ask = kDataNextBlock;
    }
    if (code != 0)
        return CTransferResult::Failed(1, code);
    DecodeDfrData(reply, data);
    return {};
}

CTransferResult ReadDfrControlAndRecordStatus(CMessObj& link, float firmware, bool third, std::span<uint16_t, 3> values,
                                              uint16_t& controlStatus)
{
    uint8_t reply[kDfrRunStateUnits * 3] = {};
    const auto unit = ControlAddressUnit(kDfrRunStateWords);
    if (int code = link.ReadAtAddress(kCmdDfrReadWords, unit, reply, false, true); code != 0)
        return CTransferResult::Failed(1, code);

    uint8_t status[kDfrControlStatusUnits * 3] = {};
    const auto header = BuildDfrRequest(EDfrRequest::ControlStatus, link.GetUnitAddress(), 0x01);
    if (int code = ExchangeWithRetries(link, firmware, header, status); code != 0)
        return CTransferResult::Failed(2, code);

    values[0] = U16(&reply[3]);
    values[1] = U16(&reply[5]);
    if (third)
        values[2] = U16(&reply[7]);
    controlStatus = U16(&status[kRecordOffset]);
    return {};
}
