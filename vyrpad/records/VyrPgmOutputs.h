#pragma once

#include "vyrpad/records/VyrRecordIndex.h"

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

namespace vyr
{
class IVyrRecordContext;

// The programmable outputs map: which logical functions drive each output contact, with the output timers and
// names. The mode object owns the plug-in's one copy; the settings sheet edits and stores it. Stream
// "Programmable Output Settings", whose layout follows the archive's object schema (the file version).
class CVyrPgmOutputs : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrPgmOutputs)

    static constexpr int kOutputs = 7; // Out-1 to Out-7
    static constexpr int kFunctions = 32;
    static constexpr int kNames = 14;
    static constexpr int kNameSize = 9;
    // Stream layouts: the function list from entry 1 (entry 0 a placeholder), and the earlier layout that
    // starts it at entry 0.
    static constexpr uint32_t kSchemaEarlier = 0;
    static constexpr uint32_t kSchemaCurrent = 1;
    static constexpr const char* kUnexpectedFormatText = "Unexpected Programmable Outputs file format";

    // The defaults of the relay's model: the seventh mask only for model code 0.
    void Initialize(const IVyrRecordContext& context);
    // The timers' row: 58 for model code 0, 45 for the others.
    void SetIndex(const IVyrRecordContext& context);
    // Each output's mask and timer; the eighth mask and the 7 logic words; the status word; function list
    // entries 1 to 31; the 14 names, 9 bytes each (342 bytes, 32-bit values). Under schema 0 the 31 stored
    // functions are entries 0 to 30, when storing and loading alike; any other schema stores the current
    // layout. Loading under any schema but 0 and 1 throws CArchiveException (badSchema, kUnexpectedFormatText)
    // before reading. Loading is all or nothing.
    void Serialize(CArchive& ar) override;

    CVyrPgmOutputsIndex m_index;                  // the output timers' row; never stored
    std::string m_strPassword;                    // never stored
    int32_t m_nTransferFlag = 0;                  // above 0: a send puts the eighth mask in place of Out-7's
    uint32_t m_adwOutputMask[kOutputs] = {};      // bit r clear: function row r drives the output
    uint32_t m_dwEighthMask = 0;                  // the settings pages show it as feedback FB01
    uint32_t m_adwLogicWord[kOutputs] = {};       // the settings pages show them as feedbacks FB02 to FB08
    int32_t m_anFunction[kFunctions] = {};        // function of each map row; entry 0 a placeholder (0)
    int32_t m_nStatusWord = 0;                    // 16-bit value exchanged with the relay
    char m_aszOutputName[kNames][kNameSize] = {}; // the first seven name Out-1 to Out-7
    int32_t m_alOutputTimer[kOutputs] = {};       // raw values on the row of m_index
};
} // namespace vyr
