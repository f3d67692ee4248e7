#pragma once

#include "vyrpad/monitor/model/MonitorScreen.h"

#include "vyrpad/records/VyrWaveCapture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vyr
{
class IVyrRecordsRelay;

// The waveform capture records a VYR relay holds (up to eight, as many as its record type allows) and the read
// of one of them into the text of a capture file. A capture that runs when the list is read is stopped around
// every read of the relay and started again afterwards, also after a failed read. Each step answers the messages
// to show, in order.
class CVyrWaveCaptureRecords
{
public:
    static constexpr int kRecords = CVyrWaveCapture::kRecords;
    static constexpr const char* kNoRecordSelected = "No record selected !";

    CVyrWaveCaptureRecords(IVyrRecordsRelay& relay, CTextSource texts);

    // Reads the capture status and the record headers. Without a connection only "Currently Not Online.".
    std::vector<std::string> Open();
    // Whether the headers were read (the list then follows the record type).
    bool IsListed() const { return m_bListed; }
    // The relay's record type (0 to 3) from its status.
    int RecordType() const { return m_capture.m_nModeWord & CVyrWaveCapture::kRecordTypeMask; }
    // Whether record nRecord (0 to 7) is listed: 8, 4, 2 or 1 records for types 0 to 3.
    bool IsRecordShown(int nRecord) const;
    // The list text of record nRecord: trigger position, date and time to hundredths.
    std::string RecordText(int nRecord) const;
    // The file name offered for record nRecord: "Record3" for the third.
    std::string FileName(int nRecord) const;

    // Reads record nRecord into fileText (a whole capture file); false when it could not be read (fileText
    // empty), also without a word to the relay while the headers are not read (the file's header line and length
    // come from them), and when the relay's blocks are not as many as the header announces. messages receives
    // what to show.
    bool ReadRecord(int nRecord, std::string& fileText, std::vector<std::string>& messages);

    // -1 before the status was read, 1 when the capture ran and this list stopped it, 0 otherwise.
    int WasRunning() const { return m_nWasRunning; }
    const CVyrWaveCapture& Capture() const { return m_capture; }

private:
    void StopCapture(std::vector<std::string>& messages);
    void RestartCapture(std::vector<std::string>& messages);

    IVyrRecordsRelay& m_relay;
    CTextSource m_texts;
    CVyrWaveCapture m_capture;
    int32_t m_nWasRunning = -1;
    bool m_bListed = false;
};
} // namespace vyr
