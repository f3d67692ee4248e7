/*
 * Runs one load-profile retrieval from the relay and words its outcome. Run opens the link, wraps
 * the member record m_LoadProfile in an adapter and passes that to Walk. The head and block
 * requests are given this one record and the accessors read from it, so their answers depend on
 * the calls made before.
 */
#include "LoadProfileRetrieval.h"

#include "quorel/common/RecordField.h"
#include "quorel/control/model/RelayOperation.h"
#include "quorel/link/ProtocolBinding.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"

namespace
{
// RecordValues hands out a record row as it stands, so a column count other than the file's
// channel count must stop the build.
static_assert(CLoadProfile::kColumns == LoadProfileFile::kChannels);

// The KZR relay's load-profile frames through the protocol library, into the retrieval's record.
class CKzrLoadProfileRelay : public ILoadProfileRelay
{
public:
    explicit CKzrLoadProfileRelay(CLoadProfile& profile) : m_profile(profile) {}
    bool FreezeLoadProfile() override { return ProtoFreezeLoadProfile() != 0; }
    bool AccumLoadProfile() override { return ProtoAccumLoadProfile() != 0; }
    bool ReportLoadProfileHead(bool bLastOnly) override
    {
        // The choice travels inside the record, so it has to be set before the request is made.
        m_profile.m_nHeaderChoice = bLastOnly ? 1 : 0;
        return ProtoReportLoadProfileHead(&m_profile) != 0;
    }
    std::string UnitName() const override { return RecordFieldText(m_profile.m_szUnitName); }
    std::string FirstBlockTime() const override { return CLoadProfileRetrieval::FirstBlockText(m_profile); }
    int GetNextLoadProfile() override { return ProtoGetNextLoadProfile(&m_profile); }
    int BlockValueBytes() const override { return m_profile.m_nLastByteCount; }
    int RecordCapacity() const override { return CLoadProfile::kRows; }
    // nRecord indexes the rows directly and must lie from 0 to RecordCapacity() - 1.
    std::string RecordTime(int nRecord) const override { return RecordFieldText(m_profile.m_aszRowTime[nRecord]); }
    const CRecordValues& RecordValues(int nRecord) const override { return m_profile.m_aalValue[nRecord]; }

private:
    CLoadProfile& m_profile;
};
// YYMMDDhhmm
constexpr size_t kLoadProfileTimeDigits = 10;
} // namespace

std::string CLoadProfileRetrieval::FirstBlockText(const CLoadProfile& profile)
{
    // "202403051430" has 12 characters, so the first 2 are dropped, giving "2403051430"; a text of
    // 10 or fewer is returned unchanged.
    const std::string text = RecordFieldText(profile.m_szStartText);
    // Only the year can be longer than two digits; its last two are the file's.
    return text.size() > kLoadProfileTimeDigits ? text.substr(text.size() - kLoadProfileTimeDigits) : text;
}

CLoadProfileRetrieval::COutcome CLoadProfileRetrieval::Run(int nMode, std::string& fileText, const CEvents& events)
{
    // Cleared before the link is tried, so that kLinkFailed never leaves an earlier retrieval's
    // text with the caller.
    fileText.clear();
    CRelayOperation operation(m_doc);
    if (!operation.Open())
        return {kLinkFailed, false};
    CKzrLoadProfileRelay relay(m_LoadProfile);
    return Walk(relay, nMode != 0, fileText, events);
}

std::string CLoadProfileRetrieval::ResultText(const COutcome& outcome)
{
    std::string text = CLoadProfileWalk::ResultText(outcome.m_eResult, LoadString(IDS_GO_ONLINE_FAILED));
    // The accumulation failure is a flag beside the result, so its text follows whichever message
    // the result gave.
    if (outcome.m_bAccumFailed)
        text += std::string("\n\n") + kAccumFailedText;
    return text;
}
