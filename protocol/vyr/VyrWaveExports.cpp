/*
 * Offers the waveform-capture transfers as functions returning an int. Those that work on a record
 * go through OnLink; start and stop has no record and asks for the link itself.
 */
#include "VyrExports.h"
#include "VyrWaveTransfers.h"
#include "protocol/common/ExportCall.h"

#include "vyrpad/records/VyrWaveCapture.h"
#include "vyrpad/records/VyrWcapDataRecd.h"

int GetVyrWcapStat(vyr::CVyrWaveCapture* record)
{
    return OnLink(record, vyr::ReadVyrWcapStatus);
}

int VyrWcapStartStop(int start)
{
    // Without a link nothing is sent and the result is 0.
    CMessObj* link = CProtocolApp::MessObj();
    return link ? ExportResult(vyr::StartStopVyrWcap(*link, start != 0)) : 0;
}

int GetVyrWcapSet(vyr::CVyrWaveCapture* record)
{
    return OnLink(record, vyr::ReadVyrWcapSettings);
}

int SendVyrWcapSet(vyr::CVyrWaveCapture* record)
{
    return OnLink(record, vyr::WriteVyrWcapSettings);
}

int GetVyrWcapHeaders(vyr::CVyrWaveCapture* record)
{
    return OnLink(record, vyr::ReadVyrWcapHeaders);
}

int GetVyrWcapRecord(vyr::CVyrWaveCapture* headers, vyr::CVyrWcapDataRecd* record)
{
    // OnLink is handed only the data record, so the headers pointer is checked here before the
    // lambda dereferences it.
    if (!headers)
        return 0;
    return OnLink(record, [headers](CMessObj& link, vyr::CVyrWcapDataRecd& data)
                  { return vyr::ReadVyrWcapRecord(link, *headers, data); });
}
