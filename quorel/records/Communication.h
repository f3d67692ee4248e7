#pragma once

#include "quorel/records/Object.h"
#include "quorel/records/RecordIndex.h"

#include <cstdint>
#include <string>

// The relay's unit address and serial port parameters; common to both relay families. Stream
// "Communication Settings".
class CCommunication : public CObject
{
    QUOREL_DECLARE_SERIAL(CCommunication)

    static constexpr int kParameters = 10;
    static constexpr int kModeParameters = 8;
    static constexpr int32_t kDefaultPortCode = 0x44;
    static constexpr int32_t kRangeRow = 35;

    // The defaults and choice texts; m_nSpare, m_nPortValue6 and m_nPortValue7 keep their values.
    void Initialize();
    // The one entry: row 35.
    void SetIndex();
    // The eight values from m_nUnitAddress to m_nPortValue7, the ten parameters, the mode parameters: 19
    // values of 32 bits.
    void Serialize(CArchive& ar) override;

    std::string m_strPassword;               // slot 1; never stored in files
    CCommunicationIndex m_index;             // slots 2-3; never loaded
    int32_t m_nUnitAddress = 0;              // slot 4: 16 bits used, shown as three hexadecimal digits
    int32_t m_nFrontPortCode = 0;            // slot 5: front port (RS-232, COM1) baud and frame code, one byte
    int32_t m_nRearPort1Code = 0;            // slot 6: first rear port code, one byte
    int32_t m_nRearPort2Code = 0;            // slot 7: second rear port code, one byte
    int32_t m_nIrigMode = 0;                 // slot 8: IRIG-B mode (2 bits), shown through m_astrModeChoice
    int32_t m_nSpare = 0;                    // slot 9: not exchanged with the relay
    int32_t m_nPortValue6 = 0;               // slot 10: one byte
    int32_t m_nPortValue7 = 0;               // slot 11: one byte
    int32_t m_anParameter[kParameters] = {}; // slots 12-21: parameters 1 to 10, one byte each
    int32_t m_dwModeParameters = 0;          // slot 22: mode parameters 1 to 8, one bit each
    std::string m_astrEnableChoice[2 * kModeParameters]; // a "Disable  ", "Enable  " pair per mode parameter
    std::string m_astrModeChoice[3];                     // "Disable  ", "Enable-cc", "Enable-mmm"
};
