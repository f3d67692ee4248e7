/*
 * Retrieves a load profile by running the inherited Walk over an adapter that forwards its
 * requests to the relay. The adapter and the transfer share one CLoadProfile: relay calls fill
 * m_record, and the adapter's reading methods then take names, times and values out of it. What
 * they return therefore reflects the latest fill, and a block has to be used before the next one
 * is requested.
 */
#include "VyrLoadProfileTransfer.h"

#include "vyrpad/link/VyrRecordsRelay.h"

#include "resources/vyrpad/Resource.h"

#include "quorel/common/RecordField.h"

namespace vyr
{
namespace
{
// RecordValues hands a row of the record to the walk as it is, so both sides must agree on the
// number of columns.
static_assert(CLoadProfile::kColumns == LoadProfileFile::kChannels);

// The VYR relay's load-profile frames through the plug-in's relay, into the transfer's record.
class CVyrLoadProfileRelay : public ILoadProfileRelay
{
public:
    CVyrLoadProfileRelay(IVyrRecordsRelay& relay, CLoadProfile& record) : m_relay(relay), m_record(record) {}
    bool FreezeLoadProfile() override { return m_relay.FreezeLoadProfile() != 0; }
    bool AccumLoadProfile() override { return m_relay.AccumLoadProfile() != 0; }
    bool ReportLoadProfileHead(bool bLastOnly) override
    {
        // The choice travels inside the record, so it must be set before the request: 1 for the
        // latest records only, 0 for all.
        m_record.m_nHeaderChoice = bLastOnly ? 1 : 0;
        return m_relay.ReportLoadProfileHead(&m_record) != 0;
    }
    std::string UnitName() const override { return RecordFieldText(m_record.m_szUnitName); }
    std::string FirstBlockTime() const override { return RecordFieldText(m_record.m_szStartText); }
    int GetNextLoadProfile() override { return m_relay.GetNextLoadProfile(&m_record); }
    int BlockValueBytes() const override { return m_record.m_nValueByteCount; }
    int RecordCapacity() const override { return CLoadProfile::kLines; }
    // nRecord is not checked here; it has to stay from 0 to RecordCapacity() - 1.
    std::string RecordTime(int nRecord) const override { return RecordFieldText(m_record.m_aszLineTime[nRecord]); }
    const CRecordValues& RecordValues(int nRecord) const override { return m_record.m_aalValue[nRecord]; }

private:
    IVyrRecordsRelay& m_relay;
    CLoadProfile& m_record;
};
} // namespace

CVyrLoadProfileTransfer::EResult CVyrLoadProfileTransfer::Run(bool bLastOnly, std::string& fileText,
                                                              const CEvents& events)
{
    // Cleared before the link test, so a refusal leaves no text of an earlier run.
    fileText.clear();
    if (!m_relay.IsConnected())
        return kNotConnected;
    const IVyrRecordsRelay::CLinkHold hold = m_relay.HoldLink();
    CVyrLoadProfileRelay relay(m_relay, m_record);
    // The plug-in does not tell a refused closing accumulate: only the result counts.
    return Walk(relay, bLastOnly, fileText, {events.m_headline, events.m_firstBlock, events.m_nextBlock, events.m_poll})
        .m_eResult;
}

std::string CVyrLoadProfileTransfer::ResultText(EResult eResult, const CTextSource& texts)
{
    return CLoadProfileWalk::ResultText(eResult, eResult == kNotConnected ? texts(IDS_NOT_ONLINE) : std::string());
}
} // namespace vyr
