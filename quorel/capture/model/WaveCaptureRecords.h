#pragma once

#include "quorel/records/WaveCapture.h"
#include "resources/quorel/Resource.h"

#include <cstdint>
#include <string>
#include <vector>

class ICaptureRelay;

// The rules of "Waveform Capture Records": the records a KZR relay's waveform capture holds (eight, four, two or
// one by its record type) and the save of one of them as a capture file. Reading the capture memory needs the
// capture stopped, so a capture that ran when the list was read is stopped around each read and started again
// afterwards, also after a failed read. Each step answers the messages to show, in order.
class CWaveCaptureRecords
{
public:
    static constexpr int kRecords = CWaveCapture::kRecords;

    // The messages and texts, by their numbers in the program's string table.
    static constexpr unsigned kNoRecordSelected = IDS_NO_RECORD_SELECTED;
    static constexpr unsigned kGoOnlineFailed = IDS_GO_ONLINE_FAILED;
    static constexpr unsigned kStatusFailed = IDS_WCAP_STATUS_FAILED;
    static constexpr unsigned kStopFailed = IDS_WCAP_STOP_FAILED;
    static constexpr unsigned kHeadersFailed = IDS_WCAP_HEADERS_FAILED;
    static constexpr unsigned kFileOpenFailed = IDS_WCAP_FILE_OPEN_FAILED;
    static constexpr unsigned kStartFailed = IDS_WCAP_START_FAILED;
    static constexpr unsigned kNotOnline = IDS_NOT_ONLINE;
    static constexpr unsigned kRecordName = IDS_WCAP_RECORD_NAME;
    static constexpr unsigned kRecordFailed = IDS_WCAP_RECORD_FAILED;
    static constexpr unsigned kFileWritten = IDS_WCAP_FILE_WRITTEN;
    static constexpr const char* kFilter = "Capture Files (*.cap)|*.cap|All Files (*.*)|*.*||";

    explicit CWaveCaptureRecords(ICaptureRelay& relay);

    // The dialog's opening: the defaults of the eight headers, then, on line, the capture status (a running
    // capture is stopped), the headers and the restart.
    std::vector<std::string> Open(bool bOnLine);
    // Whether the headers were read: the list then follows the record type.
    bool IsListed() const { return m_bListed; }
    // Whether record nRecord (0 to 7) has its button and line: all eight until the headers were read, then 8, 4,
    // 2 or 1 records for record types 0 to 3.
    bool IsRecordShown(int nRecord) const;
    // The line of a listed record: trigger position, date and time to hundredths ("%13d %32s %32s"); empty until
    // the headers were read.
    std::string RecordText(int nRecord) const;
    // The name offered for record nRecord: "Record3" for the third.
    static std::string FileName(int nRecord);

    // Saves record nRecord (0 to 7) of the relay into path: the file is made first, so that a record read from
    // the relay always has somewhere to go; then the record is read (the capture stopped around the read when it
    // ran) and the file replaced only when it is whole. Nothing is read or written while the headers are not
    // read (the file's header line and length come from them), nor when the relay's blocks are not as many as
    // the header announces. False when nothing was written.
    bool SaveRecord(int nRecord, bool bOnLine, const std::string& path, const std::string& catalog,
                    std::vector<std::string>& messages);

    // -1 before the status was read, 1 when the capture ran and this dialog stopped it, 0 otherwise.
    int WasRunning() const { return m_nWasRunning; }
    const CWaveCapture& Capture() const { return m_capture; }

private:
    void Restart(std::vector<std::string>& messages);

    ICaptureRelay& m_relay;
    CWaveCapture m_capture;
    int m_nWasRunning = -1;
    bool m_bListed = false;
};
