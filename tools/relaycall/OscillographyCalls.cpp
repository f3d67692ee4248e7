/*
 * Calls the waveform capture and digital fault recorder exports, whose signatures differ too much
 * for one generic path. CallWaveCapture alone uses CallWithRecord. The fault recorder calls with a
 * record go through CallWithDfrRecord, which works on a 32-bit mirror: defaults into the mirror,
 * arguments into the mirror, mirror into the record, the call, then record into the mirror for
 * printing. The rest read named arguments into local variables and cast address to the signature
 * they need. Bad arguments return kCannotCall with a reason in error before the export runs.
 */
#include "OscillographyCalls.h"

#include "RecordCall.h"

#include "quorel/records/DfrWaveCapture.h"
#include "quorel/records/WaveCapture.h"
#include "quorel/records/WcapDataRecd.h"

#include <cstring>
#include <functional>
#include <iterator>
#include <memory>

namespace
{
// Serves CallWaveCapture only; CallWcapRecord binds just the header record types of its own
// CWaveCapture.
void BindWaveCapture(CWaveCapture& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_dwTriggerMaskA);
    RECORD_MEMBER(r, m_dwTriggerMaskB);
    RECORD_MEMBER(r, m_dwTriggerMaskC);
    RECORD_MEMBER(r, m_nSpare);
    RECORD_MEMBER(r, m_dwMode);
    RECORD_MEMBER(r, m_nRemainingRecords);
    RECORD_MEMBER(r, m_nCaptureStatus);
    RECORD_MEMBER(r, m_szIdentification);
    RECORD_MEMBER(r, m_nTriggerPosition);
    RECORD_MEMBER(r, m_anHeaderTriggerPosition);
    RECORD_MEMBER(r, m_aszHeaderDate);
    RECORD_MEMBER(r, m_aszHeaderTime);
    RECORD_MEMBER(r, m_anHeaderWord);
    RECORD_MEMBER(r, m_anHeaderRecordType);
}

// Named arguments of an export that are not record members.
template <class TBind> bool AssignArguments(const CCallOptions& options, TBind bind, std::string& error)
{
    // Lives only for this call: bind registers the addresses of the caller's variables, and Assign
    // writes the values there. A name that is not given leaves its variable at the caller's
    // initial value.
    CRecordMembers arguments;
    bind(arguments);
    return arguments.Assign(options.m_values, error);
}

bool RefusePassword(const CCallOptions& options, std::string& error)
{
    // True means stop, the opposite of AssignArguments, where true means success; hence the
    // callers' pattern of RefusePassword || !AssignArguments. error is written only on refusal.
    if (options.m_bPassword)
        error = options.m_strCommand + " takes no password";
    return options.m_bPassword;
}

// ---------------------------------------------------------------------------------------------------------
// The fault recorder record: its members are packed, so relaycall sets and prints them through a mirror of
// 32-bit members of the same names, copied in before the arguments are set and out before the call; a value
// that does not survive the way back to its member does not fit it.

struct CControlMirror
{
    uint32_t m_wRunState = 0, m_wUpdateFlag = 0, m_wOneShot = 0, m_dwMiscTriggers = 0, m_dwElementTriggers = 0;
    uint32_t m_wAnalogChannels = 0, m_wPreTriggerCycles = 0, m_wPostTriggerCycles = 0;
};
struct CChannelMirror
{
    uint32_t m_wNumber = 0, m_wIdentifier = 0, m_wPhase = 0, m_wUnits = 0, m_dwNumerator = 0;
    // Signed, like the samples below, so a negative value keeps its sign on the way through the
    // mirror and is bound with Int instead of UInt.
    int32_t m_lDivisor = 0;
};
struct CStatusMirror
{
    uint32_t m_wRecordsStored = 0, m_wRecordNumber = 0, m_dwMiscTriggers = 0, m_dwElementTriggers = 0;
    uint32_t m_wYear = 0, m_wMonth = 0, m_wDay = 0, m_wHours = 0, m_wMinutes = 0, m_wSeconds = 0, m_wHundredths = 0;
    uint32_t m_wOffsetCount = 0, m_wDataChannels = 0, m_wAnalogCount = 0, m_wDigitalCount = 0;
    uint32_t m_wLineFrequency = 0, m_wSamplingRates = 0, m_wSampleRate = 0, m_wLastSample = 0;
    // Sized by the record's own constant, so the mirror has a place for each channel of the
    // record.
    CChannelMirror m_aChannel[CDfrRecordStatus::kChannels];
};
struct CDataMirror
{
    uint32_t m_wDataRecordNumber = 0, m_wRequestKind = 0, m_wSampleNumber = 0, m_wBlocksRemaining = 0;
    uint32_t m_dwFaultStatus = 0, m_dwPickupStatus = 0, m_dwMiscStatus = 0;
    int32_t m_anSample[CDfrDataBlock::kSamples] = {};
};
struct CDfrMirror
{
    // The three parts sit in one object so that FromMirror can compare them in one go.
    CControlMirror m_control;
    CStatusMirror m_status;
    CDataMirror m_data;
};

void ToMirror(const CDfrWaveCapture& r, CDfrMirror& mirror)
{
    // The same Copy functions run in both directions, here widening and in FromMirror narrowing.
    // That works by member name, so a member renamed in the record has to be renamed in its mirror
    // too.
    CopyDfrControl(r.m_control, mirror.m_control);
    CopyDfrRecordStatus(r.m_status, mirror.m_status);
    CopyDfrDataBlock(r.m_data, mirror.m_data);
}

// Copies the mirror into the record; false with the reason when a value does not fit its member.
bool FromMirror(const CDfrMirror& mirror, CDfrWaveCapture& r, std::string& error)
{
    CopyDfrControl(mirror.m_control, r.m_control);
    CopyDfrRecordStatus(mirror.m_status, r.m_status);
    CopyDfrDataBlock(mirror.m_data, r.m_data);
    // Reads the record back to see what was stored. 70000 set for a 16-bit member is cut to 4464
    // (70000 - 65536), which differs from the mirror and is refused instead of being sent.
    CDfrMirror back;
    ToMirror(r, back);
    // Comparing raw bytes is valid because the mirror's members are all 32-bit integers, which
    // leaves no padding between them. A member of another size or type could add padding bytes
    // that differ at random.
    if (std::memcmp(&back, &mirror, sizeof back) == 0)
        return true;
    error = "a value does not fit its member of the fault recorder record";
    return false;
}

void BindDfrMirror(CDfrWaveCapture& r, CDfrMirror& x, CRecordMembers& m)
{
    // Bound to the record itself, not to the mirror, so neither the copies nor the fit check touch
    // it.
    RECORD_MEMBER(r, m_fFirmware);
    CControlMirror& c = x.m_control;
    m.UInt("m_control.m_wRunState", &c.m_wRunState);
    m.UInt("m_control.m_wUpdateFlag", &c.m_wUpdateFlag);
    m.UInt("m_control.m_wOneShot", &c.m_wOneShot);
    m.UInt("m_control.m_dwMiscTriggers", &c.m_dwMiscTriggers);
    m.UInt("m_control.m_dwElementTriggers", &c.m_dwElementTriggers);
    m.UInt("m_control.m_wAnalogChannels", &c.m_wAnalogChannels);
    m.UInt("m_control.m_wPreTriggerCycles", &c.m_wPreTriggerCycles);
    m.UInt("m_control.m_wPostTriggerCycles", &c.m_wPostTriggerCycles);
    CStatusMirror& s = x.m_status;
    m.UInt("m_status.m_wRecordsStored", &s.m_wRecordsStored);
    m.UInt("m_status.m_wRecordNumber", &s.m_wRecordNumber);
    m.UInt("m_status.m_dwMiscTriggers", &s.m_dwMiscTriggers);
    m.UInt("m_status.m_dwElementTriggers", &s.m_dwElementTriggers);
    m.UInt("m_status.m_wYear", &s.m_wYear);
    m.UInt("m_status.m_wMonth", &s.m_wMonth);
    m.UInt("m_status.m_wDay", &s.m_wDay);
    m.UInt("m_status.m_wHours", &s.m_wHours);
    m.UInt("m_status.m_wMinutes", &s.m_wMinutes);
    m.UInt("m_status.m_wSeconds", &s.m_wSeconds);
    m.UInt("m_status.m_wHundredths", &s.m_wHundredths);
    m.UInt("m_status.m_wOffsetCount", &s.m_wOffsetCount);
    m.UInt("m_status.m_wDataChannels", &s.m_wDataChannels);
    m.UInt("m_status.m_wAnalogCount", &s.m_wAnalogCount);
    m.UInt("m_status.m_wDigitalCount", &s.m_wDigitalCount);
    m.UInt("m_status.m_wLineFrequency", &s.m_wLineFrequency);
    m.UInt("m_status.m_wSamplingRates", &s.m_wSamplingRates);
    m.UInt("m_status.m_wSampleRate", &s.m_wSampleRate);
    m.UInt("m_status.m_wLastSample", &s.m_wLastSample);
    for (size_t i = 0; i < std::size(s.m_aChannel); ++i)
    {
        // Printed by their paths; the relay fills them, they are not set from arguments.
        const std::string channel = "m_status.m_aChannel[" + std::to_string(i) + "].";
        // Bound to the mirror's channel, so the ToMirror after the call is what brings the relay's
        // channel values into view.
        CChannelMirror& ch = s.m_aChannel[i];
        m.UInt(channel + "m_wNumber", &ch.m_wNumber);
        m.UInt(channel + "m_wIdentifier", &ch.m_wIdentifier);
        m.UInt(channel + "m_wPhase", &ch.m_wPhase);
        m.UInt(channel + "m_wUnits", &ch.m_wUnits);
        m.UInt(channel + "m_dwNumerator", &ch.m_dwNumerator);
        m.Int(channel + "m_lDivisor", &ch.m_lDivisor);
    }
    CDataMirror& d = x.m_data;
    m.UInt("m_data.m_wDataRecordNumber", &d.m_wDataRecordNumber);
    m.UInt("m_data.m_wRequestKind", &d.m_wRequestKind);
    m.UInt("m_data.m_wSampleNumber", &d.m_wSampleNumber);
    m.UInt("m_data.m_wBlocksRemaining", &d.m_wBlocksRemaining);
    m.UInt("m_data.m_dwFaultStatus", &d.m_dwFaultStatus);
    m.UInt("m_data.m_dwPickupStatus", &d.m_dwPickupStatus);
    m.UInt("m_data.m_dwMiscStatus", &d.m_dwMiscStatus);
    // One binding covers all samples, as m_data.m_anSample[0] and so on.
    m.Int("m_data.m_anSample", d.m_anSample, CDfrDataBlock::kSamples);
}

// Calls call(record) on a fault recorder record set from the arguments (and extra, the export's own named
// arguments), then prints the record.
template <class TCall>
int CallWithDfrRecord(const CCallOptions& options, CMemberPrinter& out, std::string& error,
                      const std::function<void(CRecordMembers&)>& extra, TCall call)
{
    auto record = std::make_unique<CDfrWaveCapture>();
    CDfrMirror mirror;
    // Loads the record's initial values first, so that members not named in the arguments go back
    // unchanged when FromMirror overwrites all three parts.
    ToMirror(*record, mirror);
    CRecordMembers members;
    BindDfrMirror(*record, mirror, members);
    // An empty function tests false: CallDfrWaveCapture passes {} because its export has no
    // arguments of its own.
    if (extra)
        extra(members);
    // The order matters: Assign fills the mirror and FromMirror then carries it into the record.
    // If Assign fails, FromMirror does not run and error keeps the reason from Assign.
    if (!members.Assign(options.m_values, error) || !FromMirror(mirror, *record, error))
        return CCallCommand::kCannotCall;
    // Reading record 1's configuration or headers stops the recorder first, a write with the password.
    const bool bStopsFirst =
        (options.m_strCommand == "getdfrwcapconfig" || options.m_strCommand == "getdfrwcapconfigheaders") &&
        record->m_status.m_wRecordNumber == 1;
    // Can only be decided after FromMirror, since before it the record does not hold the requested
    // record number. Other record numbers pass without a password here.
    if (bStopsFirst && !options.m_bPassword)
    {
        error = options.m_strCommand + " of record 1 stops the recorder first and needs --password, " + kPasswordTakes;
        return CCallCommand::kCannotCall;
    }
    // The password is not a member=value pair and is not bound, so it does not appear in the
    // printed record.
    if (options.m_bPassword)
        record->m_strPassword = options.m_strPassword;
    const int result = call(*record);
    // The bindings point into the mirror, so without this copy Print would show the values from
    // before the call. The record is printed whatever the result is.
    ToMirror(*record, mirror);
    members.Print(out);
    return result;
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Waveform capture

int CallWaveCapture(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CWaveCapture, &BindWaveCapture>(address, options, out, error);
}

int CallWcapStartStop(void* address, const CCallOptions& options, CMemberPrinter&, std::string& error)
{
    // Without a start argument the export is called with 0.
    int32_t start = 0;
    if (RefusePassword(options, error) || !AssignArguments(
                                              options, [&](CRecordMembers& m) { m.Int("start", &start); }, error))
        return CCallCommand::kCannotCall;
    // The cast has to repeat the export's parameter types and their order exactly; the compiler
    // cannot check them against address.
    return reinterpret_cast<int (*)(int)>(address)(start);
}

int CallWcapRecord(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    if (RefusePassword(options, error))
        return CCallCommand::kCannotCall;
    // The export takes a capture record besides the data record, but only its header record types
    // are offered as arguments; its other members go in as constructed.
    CWaveCapture headers;
    auto record = std::make_unique<CWcapDataRecd>();
    CRecordMembers members;
    // Both objects are bound in one list, so their members are set and printed together although
    // they reach the export as two pointers.
    members.Int("m_anHeaderRecordType", headers.m_anHeaderRecordType, CWaveCapture::kRecords);
    members.Int("m_nRecordIndex", &record->m_nRecordIndex);
    members.Int("m_nBlockCount", &record->m_nBlockCount);
    members.UInt("m_adwSample", record->m_adwSample, std::size(record->m_adwSample));
    // Each row is bound as an array of its own with the row index in its name: row 2 is
    // m_aadwBlockValue[2], and the index of the value follows it.
    for (int i = 0; i < CWcapDataRecd::kBlockValues; ++i)
        members.UInt("m_aadwBlockValue[" + std::to_string(i) + "]", record->m_aadwBlockValue[i],
                     CWcapDataRecd::kMaxBlocks);
    if (!members.Assign(options.m_values, error))
        return CCallCommand::kCannotCall;
    // Both pointers stay owned here; the export only borrows them for the call.
    const int result = reinterpret_cast<int (*)(CWaveCapture*, CWcapDataRecd*)>(address)(&headers, record.get());
    members.Print(out);
    return result;
}

// ---------------------------------------------------------------------------------------------------------
// Digital fault recorder

int CallDfrWaveCapture(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    // Has no arguments beyond the record, so the callable just casts address and passes the record
    // on.
    return CallWithDfrRecord(options, out, error, {},
                             [address](CDfrWaveCapture& r)
                             { return reinterpret_cast<int (*)(CDfrWaveCapture*)>(address)(&r); });
}

int CallDfrStartStop(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    int32_t start = 0;
    // Both lambdas hold start by reference. It gets its value inside CallWithDfrRecord, after they
    // are created; a copy in the second one would pass 0 whatever the caller gave.
    return CallWithDfrRecord(
        options, out, error, [&start](CRecordMembers& m) { m.Int("start", &start); },
        [address, &start](CDfrWaveCapture& r)
        { return reinterpret_cast<int (*)(CDfrWaveCapture*, int)>(address)(&r, start); });
}

int CallDfrStartStopWithoutRecord(void* address, const CCallOptions& options, CMemberPrinter&, std::string& error)
{
    int32_t start = 0;
    // No RefusePassword here, unlike in the calls below: this export takes the password as its
    // first argument.
    if (!AssignArguments(
            options, [&](CRecordMembers& m) { m.Int("start", &start); }, error))
        return CCallCommand::kCannotCall;
    return reinterpret_cast<int (*)(const char*, int)>(address)(options.m_strPassword.c_str(), start);
}

int CallDfrStatusBytes(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    // Binding nothing still runs Assign, so that a member=value pair given to a command without
    // arguments is reported and not ignored.
    if (RefusePassword(options, error) || !AssignArguments(
                                              options, [](CRecordMembers&) {}, error))
        return CCallCommand::kCannotCall;
    // Exactly the size of the control part, and zeroed, so bytes the export leaves alone print as
    // 0. The export must not write more than this.
    uint8_t bytes[sizeof(CDfrControl)] = {};
    const int result = reinterpret_cast<int (*)(void*)>(address)(bytes);
    // Printed as plain numbers from 0 to 255, one line for each byte, without taking them apart
    // into members.
    for (size_t i = 0; i < sizeof bytes; ++i)
        out.PrintElement("status", i, bytes[i]);
    return result;
}

int CallControlAndRecordStat(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    // This one goes to the export by address and third by value, as the signature in the cast
    // requires.
    float firmware = 0.0f;
    int32_t third = 0;
    if (RefusePassword(options, error) || !AssignArguments(
                                              options,
                                              [&](CRecordMembers& m)
                                              {
                                                  m.Float("firmware", &firmware);
                                                  m.Int("third", &third);
                                              },
                                              error))
        return CCallCommand::kCannotCall;
    // Zeroed because they are printed even when the call fails; otherwise such a run would show
    // leftover stack contents.
    uint16_t values[3] = {};
    uint16_t status = 0;
    const int result =
        reinterpret_cast<int (*)(uint16_t*, uint16_t*, float*, int)>(address)(values, &status, &firmware, third);
    for (size_t i = 0; i < std::size(values); ++i)
        out.PrintElement("values", i, values[i]);
    // The cast is needed: a uint16_t converts equally well to the int64_t and the double overload
    // of Print, and the call would be ambiguous.
    out.Print("status", int64_t(status));
    return result;
}

int CallByteOrder32(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    uint32_t value = 0;
    if (RefusePassword(options, error) || !AssignArguments(
                                              options, [&](CRecordMembers& m) { m.UInt("value", &value); }, error))
        return CCallCommand::kCannotCall;
    // The export's return value is the converted number itself, so it is printed as value and not
    // returned as a result.
    out.Print("value", int64_t(reinterpret_cast<uint32_t (*)(uint32_t)>(address)(value)));
    // There is no status to pass on from such an export, so a completed call returns a fixed 1.
    return 1;
}

int CallByteOrder16(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    uint32_t value = 0;
    if (RefusePassword(options, error) || !AssignArguments(
                                              options, [&](CRecordMembers& m) { m.UInt("value", &value); }, error))
        return CCallCommand::kCannotCall;
    // Arguments are read as 32 bits, so the narrower range is checked here. Without this, 0x12345
    // would be cut to 0x2345 and converted as if it had been asked for; 0xFFFF is the largest
    // value accepted.
    if (value > 0xFFFF)
    {
        error = "value takes 16 bits";
        return CCallCommand::kCannotCall;
    }
    out.Print("value", int64_t(reinterpret_cast<uint16_t (*)(uint16_t)>(address)(uint16_t(value))));
    return 1;
}
