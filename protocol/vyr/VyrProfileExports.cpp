/*
 * Exposes the load profile and the differential curve to callers. Three of the calls only pass a
 * transfer to OnLink, while GetNextLoadProfile checks the link and record itself because its block
 * outcome needs more than success or failure. The profile head has to be read first, since its
 * scales are applied to the block values.
 */
#include "VyrDiffCurve.h"
#include "VyrExports.h"
#include "VyrProfileTransfers.h"
#include "protocol/common/ExportCall.h"

#include "platform/ui/MessageBoxService.h"
#include "vyrpad/records/LoadProfile.h"

namespace
{
constexpr int kProfileBlockEmpty = 99;
constexpr const char* kTimeNotConvertedText = "mktime FAILED";
} // namespace

int ReportLoadProfileHead(vyr::CLoadProfile* record)
{
    return OnLink(record, vyr::ReadVyrLoadProfileHead);
}

int GetNextLoadProfile(vyr::CLoadProfile* record)
{
    CMessObj* link = CProtocolApp::MessObj();
    if (!link || !record)
        return 0;
    // Only a starting value: each successful transfer sets the outcome.
    vyr::EProfileBlock block = vyr::EProfileBlock::Stored;
    if (!vyr::ReadVyrLoadProfileBlock(*link, *record, block).Succeeded())
        return 0;
    switch (block)
    {
    case vyr::EProfileBlock::Stored:
        return 1;
    case vyr::EProfileBlock::Empty:
        return kProfileBlockEmpty;
    case vyr::EProfileBlock::TimeNotConverted:
        // The lines of a block without a local time would carry made-up times: the block is not taken.
        MessageBox(kTimeNotConvertedText, {}, MB_OK);
        return 0;
    case vyr::EProfileBlock::TooLong:
        return 0;
    }
    // Reached only if block holds none of the listed values.
    return 0;
}

int GetDiffCurveData(vyr::CVyrDiffCurve* record)
{
    return OnLink(record, vyr::ReadVyrDiffCurve);
}

int SendDiffCurveData(vyr::CVyrDiffCurve* record)
{
    return OnLink(record, vyr::WriteVyrDiffCurve);
}
