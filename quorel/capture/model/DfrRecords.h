#pragma once

#include "CaptureFileTarget.h"

#include "quorel/records/DfrWaveCapture.h"
#include "resources/quorel/Resource.h"

#include <cstdint>
#include <string>
#include <vector>

class CProgressSink;
class ICaptureRelay;

// One line of the "Digital Fault Records" list.
struct CDfrRecordRow
{
    std::string m_strSrNo;
    std::string m_strRecordNo;
    std::string m_strDate;
    std::string m_strTime;
    std::string m_strTriggerSource;
};

// The rules of "Digital Fault Records": the records a KZR relay's digital fault recorder holds, listed with the
// highest record number at the top, and the export of one of them as a COMTRADE pair. The link opened when the
// list is read stays open until End. Reading record 1 stops the recorder; a recorder that ran when the dialog
// opened is started again when a transfer fails or is cancelled, and at the end. The pair is written only whole:
// both files are made before the upload, and a failed or cancelled upload leaves neither (nor changes files that
// were there). Each step answers the messages to show, in order.
class CDfrRecords
{
public:
    static constexpr int kListRows = 400;

    // The messages and texts, by their numbers in the program's string table.
    static constexpr unsigned kNoRecordSelected = IDS_NO_RECORD_SELECTED;
    static constexpr unsigned kGoOnlineFailed = IDS_GO_ONLINE_FAILED;
    static constexpr unsigned kStatusFailed = IDS_WCAP_SETTINGS_UPLOAD_FAILED;
    static constexpr unsigned kStartFailed = IDS_WCAP_START_FAILED;
    static constexpr unsigned kRecordFailed = IDS_WCAP_RECORD_FAILED;
    static constexpr unsigned kHeadersFailed = IDS_WCAP_HEADERS_FAILED;
    // Said only of a relay that answered that it holds no record.
    static constexpr const char* kNoRecords = "No Records Available";
    static constexpr const char* kUploaded = "Uploaded successfully DFR Data";
    static constexpr const char* kCancelled = "Upload cancelled: no file was written.";
    static constexpr unsigned kFilter = IDS_WCAP_FILTER;
    static constexpr const char* kListTitle = "Digital Fault Record - ";
    static constexpr const char* kSaveTitle = "Digital Fault Recorder - ";
    static constexpr const char* kChecking = "Checking with the Relay for Records....";
    static constexpr const char* kUploadingHeaders = "Uploading Record Headers....";
    static constexpr const char* kUploadingData = "Uploading Quarter Cycle Data Points to File  ";

    explicit CDfrRecords(ICaptureRelay& relay);

    // The list's texts of a header: "%02d-%03s-20%02d" with the month's abbreviation (month taken modulo 16;
    // 0 and 13 to 15 give "err"), "%02d:%02d:%02d.%02d", and the names of the set element and miscellaneous
    // trigger bits separated by ",".
    static std::string DateText(const CDfrRecordStatus& status);
    static std::string TimeText(const CDfrRecordStatus& status);
    static std::string TriggerSourceText(uint32_t dwElementTriggers, uint32_t dwMiscTriggers);

    // The opening: the link opened and the recorder's settings read (a failure of that read is told and the
    // steps go on). False when the link could not be opened.
    bool Begin(float fFirmware, std::vector<std::string>& messages);
    // The relay password the recorder's reads and its start use.
    void SetPassword(const std::string& password) { m_record.m_strPassword = password; }
    // Whether the recorder runs now; it is started again at the end when it did.
    void CheckRunning();
    // The count of records and the header of record 1. False when the relay holds none ("No Records Available",
    // the count 0) and when the read fails: the headers could not be read, which is told as such, and the count
    // stays unknown, as no relay said it. Either way the recorder is started again when it ran.
    bool ReadRecordCount(std::vector<std::string>& messages);
    // The headers of records 1 to N, one step of progress each. False when the user cancelled or a read failed
    // (the failure told; the rows read before it stay); the recorder is then started again when it ran.
    bool ReadHeaders(CProgressSink& progress, std::vector<std::string>& messages);

    // The records that can be chosen: the relay's count, 0 while it is not known.
    int RecordsStored() const { return m_nRecordsStored; }
    // Whether the relay told its count of records.
    bool IsCountKnown() const { return m_bCountKnown; }
    // "Number of Records Stored" as the dialog shows it: the relay's count, empty while it is not known.
    std::string RecordsStoredText() const;
    // Row r (from 0 at the top) of the list: record N - r; empty until its header was read.
    const std::vector<CDfrRecordRow>& Rows() const { return m_rows; }

    // Exports the record of list row nRow to the pair paths: nothing but a message when no listed row is
    // chosen. The files are made first (a FIFO, a device or a folder under either name is refused), the
    // configuration is read and checked, then the data blocks one step of progress each (a Cancel seen at a step
    // ends the upload after that block, the first one included, as a failure does; each block is checked against
    // the record and the count of blocks the first one announced; one that does not fit fails the upload as a
    // failed read does, and so does a record whose samples are not the configuration's), and the pair replaces
    // what was there only when the last block is in: the old configuration goes first and the new one comes last,
    // so that a program killed meanwhile leaves the old pair, the new pair or a data file alone, never a mixed
    // pair. nUnitAddress is written into the configuration in decimal.
    bool SaveRecord(int nRow, const CaptureFileTarget::CComtradePaths& paths, int nUnitAddress, CProgressSink& progress,
                    std::vector<std::string>& messages);

    // The end of the dialog: the recorder started again when it ran when the dialog opened (a failed start is
    // told), and the link closed.
    void End(std::vector<std::string>& messages);

    int WasRunning() const { return m_nWasRunning; }
    const CDfrWaveCapture& Record() const { return m_record; }

    // What makes data block nBlock (0 the first) of record wNumber not the one that belongs there, empty when it
    // is: a block of another record; for the first block, a count of blocks (itself and those it announces) that
    // does not hold the samples the configuration announces; for a later one, a count of blocks left other than
    // nExpectedRemaining (one less than the block before it).
    static std::string BlockProblem(const CDfrWaveCapture& record, uint16_t wNumber, int nExpectedRemaining,
                                    int nBlock);
    static std::string SampleCountProblem(unsigned nAnnounced, unsigned nCame);
    // Whether the configuration's last sample number announces nSamples samples.
    static bool IsLastSample(uint16_t wLastSample, unsigned nSamples);

private:
    void Restart(std::vector<std::string>& messages);

    ICaptureRelay& m_relay;
    CDfrWaveCapture m_record;
    int m_nWasRunning = 0;
    int m_nRecordsStored = 0;
    bool m_bCountKnown = false;
    std::vector<CDfrRecordRow> m_rows;
};
