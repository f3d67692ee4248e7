#pragma once

#include "vyrpad/shell/VyrHistoryFile.h"

#include <array>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace vyr
{
class IVyrHistoryLink;

// What the relay and the program are, for the header of the history files written.
struct CVyrHistorySource
{
    int m_nModelCode = -1;     // the mode object's relay type
    std::string m_strCatalog;  // the mode object's catalog text
    float m_fFirmware = 0;     // shown "V%.2f"
    std::string m_strUnitName; // the mode object's unit name
    std::string m_strVersion;  // the program's version, string 41000
    std::string m_strDocTitle; // the settings document's title, proposed as the name of a file saved
};

// A file dialog the history operations ask for: the type's read or save title, filter and extension, and for a
// save the file name proposed. The answer is the chosen path, empty when the user cancelled.
struct CVyrHistoryFileRequest
{
    bool m_bRead = true;
    std::string m_strTitle;
    std::string m_strFilter;
    std::string m_strDefExt;
    std::string m_strFileName;
};

// What the history operations show and ask: an OK box, a warning question (true: Yes) and the file dialog.
struct CVyrHistoryPrompts
{
    std::function<void(const std::string&)> m_fnShow;
    std::function<bool(const std::string&)> m_fnAskYes;
    std::function<std::string(const CVyrHistoryFileRequest&)> m_fnAskFileName;
};

// The history sheet's Upload, Save and Read on the records it holds, and the save asked for when it closes. A
// type's tab state (index 1 to 5, the sheet's codes) becomes 23 when its records were uploaded and 22 when read
// from a file. Every upload reads into a copy that replaces the type's records only when the whole upload
// succeeded; a read replaces them only when the whole file was read.
class CVyrHistoryOperations
{
public:
    static constexpr int kTabs = 6; // the first page, then one per record type
    static constexpr int kStateDefault = 20, kStateFromFile = 22, kStateFromRelay = 23, kStateUnavailable = 24;

    static constexpr const char* kAskSave = "Do you want to save the current VYR History Records?";
    static constexpr const char* kDiffFailed = "Get Differential Fault Record Number %d Failed !\nAborting Upload.";
    static constexpr const char* kThroughFaultFailed = "Get Through Fault Record Number %d Failed !\nAborting Upload.";
    static constexpr const char* kRestraintFailed =
        "Get Harmonic Restraint Record Number %d Failed !\nAborting Upload.";
    static constexpr const char* kOperationFailed = "Get Operation Record Number %d Failed !\nAborting Upload.";
    static constexpr const char* kNoDiff = "There are no Differential Fault Records available to upload.";
    static constexpr const char* kNoThroughFault = "There are no Through Fault Records available to upload.";
    static constexpr const char* kNoRestraint = "There are NO Harmonic Restraint Records to UPLOAD";
    static constexpr const char* kNoOperation = "There are no Operation Records available to upload.";

    CVyrHistoryOperations(CVyrHistoryRecords& records, std::array<int, kTabs>& tabStates, CVyrHistoryPrompts prompts)
        : m_records(records), m_anTabStates(tabStates), m_prompts(std::move(prompts))
    {
    }

    // Uploads one type's records (1 to 5) with the relay's model code; false, with the type's message shown,
    // when a request failed or the relay has none of them (the counters show nothing of their own). A record
    // whose count of records to come is not one less than the record before it, or whose parts count them
    // differently, fails the upload like a failed request, with that record's message and a line saying why. The
    // tab state does not change here.
    bool UploadRecords(IVyrHistoryLink& link, int type, int nModelCode);
    // The Upload button: on the first page (active tab 0) every selected type in type order with the port held
    // open for the batch, otherwise the active tab's type. Each type uploaded gets state 23; "Upload from the
    // relay was successful." follows only when every type attempted succeeded. True when it did.
    bool Upload(IVyrHistoryLink& link, int nActiveTab, const std::array<int, kTabs>& selected, int nModelCode);

    // Asks for the type's file and writes (bRead false; the dialog proposes the source's document title) or reads
    // it; false when cancelled, for an unknown type or when the file failed (its message shown). A read sets the
    // type's tab state to 22.
    bool TransferFile(int type, bool bRead, const CVyrHistorySource& source);
    // The Save and Read buttons: the selected types on the first page, else the active tab's type.
    void Save(int nActiveTab, const std::array<int, kTabs>& selected, const CVyrHistorySource& source);
    void Read(int nActiveTab, const std::array<int, kTabs>& selected);

    // The types whose records were uploaded or read (a tab marked with a state other than 20 and 24).
    std::vector<int> ChangedTypes() const;
    // The close prompt: when records changed, asks whether to save them and on Yes offers a file for every
    // changed type, whatever page is active.
    void PromptSaveOnClose(bool bRecordsChanged, const CVyrHistorySource& source);

    // The header of the last history file read: its catalog number and unit name are what the history report
    // prints for records read from a file.
    const CHistoryTextHeader& LastFileHeader() const { return m_lastFileHeader; }

    // The header of a file written now: the source's texts and the local date and time of the wall clock.
    static CHistoryTextHeader MakeHeader(const CVyrHistorySource& source, const std::tm& now);

private:
    std::vector<int> ChosenTypes(int nActiveTab, const std::array<int, kTabs>& selected) const;
    void Show(const std::string& text) const;

    CVyrHistoryRecords& m_records;
    std::array<int, kTabs>& m_anTabStates;
    CVyrHistoryPrompts m_prompts;
    CHistoryTextHeader m_lastFileHeader;
};
} // namespace vyr
