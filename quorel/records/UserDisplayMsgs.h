#pragma once

#include "quorel/records/Object.h"
#include "quorel/records/RecordIndex.h"

#include <cstdint>
#include <string>

// User display messages: four 20-character lines the relay shows and the values that go with them. Stream
// "User Display Msg Settings".
class CUserDisplayMsgs : public CObject
{
    QUOREL_DECLARE_SERIAL(CUserDisplayMsgs)

    static constexpr int kMessages = 4;
    static constexpr int kMessageSize = 21; // 20 characters and a terminator
    static constexpr int kValues = 32;
    // A line is stored as a block of its 21 bytes and 4 filler bytes.
    static constexpr int kFillerSize = 4;
    static constexpr int32_t kRowCount = 87;

    // Count 0, lines "Message 1 " to "Message 4 ", values 0.
    void Initialize();
    void SetIndex();
    // The count; the four lines, each a 25-byte block; the 32 values. The filler of a block repeats what
    // follows the line: the first four characters of the next line, after the fourth line the first value
    // (little-endian). Loading takes the first 21 bytes of a block and ignores the filler.
    void Serialize(CArchive& ar) override;

    CUserDisplayMsgsIndex m_index;                   // slots 1-2; never loaded
    std::string m_strPassword;                       // slot 3; never stored in files
    int32_t m_nMessageCount = 0;                     // slot 4
    char m_aszMessage[kMessages][kMessageSize] = {}; // from slot 5: lines 1 to 4
    int32_t m_alMessageValue[kValues] = {};          // slots 26-57
};
