#pragma once

#include <memory>
#include <span>
#include <string_view>

class CObject;
class CQuorelDoc;

// Streams of a KZR settings file besides the settings streams.
inline constexpr const char* kHeaderStreamName = "Quorel Doc";
inline constexpr const char* kVersionStreamName = "Quorel Settings Version";
inline constexpr const char* kVyrHeaderStreamName = "Vyrpad Doc";
inline constexpr const char* kLmoxHeaderStreamName = "Lmoxpad Doc";

// One settings stream of a KZR settings file: its name, the document's record it holds and when the file is
// read and written whole.
struct CSettingsStream
{
    // Which whole-file operations move the stream; the settings sheet moves every stream one at a time.
    enum EWholeFile
    {
        kWholeFileReadWrite, // read by the whole-file open, written by the whole-file save
        kWholeFileRead,      // read by the whole-file open; written only by the settings sheet
        kSheetOnly,          // read and written only by the settings sheet
    };
    // How the stream's layout depends on the file.
    enum ELayout
    {
        kFixedLayout = 0,
        kFollowsFileVersion = 1,   // the record tests the file's version word
        kMarksSpecialFirmware = 2, // read from firmware numbered above 100, it marks the document's special
                                   // firmware
    };

    const char* m_pszName;
    EWholeFile m_eWholeFile;
    // Tab data states (ESettingsTab) that become 22 when the whole-file open reads the stream; -1 for none.
    int m_anTab[2];
    int m_nLayout; // ELayout bits
    CObject& (*m_pfnRecord)(CQuorelDoc&);
    // True when the record is of the stream's class (not a class derived from it or another one).
    bool (*m_pfnIsRecord)(const CObject&);
    // A copy of a record of the stream's class, and the copy put back.
    std::unique_ptr<CObject> (*m_pfnCopy)(const CObject&);
    void (*m_pfnAssign)(CObject& target, const CObject& source);

    bool IsReadWhole() const { return m_eWholeFile != kSheetOnly; }
    bool IsWrittenWhole() const { return m_eWholeFile == kWholeFileReadWrite; }
};

// The settings streams in the order of the whole-file open and save.
std::span<const CSettingsStream> SettingsStreams();
// The row of a stream name (compared as structured storage compares names, without regard to case), or null.
const CSettingsStream* FindSettingsStream(std::string_view name);
