#pragma once

#include "quorel/records/Object.h"
#include "quorel/records/RecordIndex.h"

#include <cstddef>
#include <cstdint>
#include <string>

class IRecordContext;

// The UCA network parameters of a KZR relay with a network card, as one 256-byte block of 64 32-bit words:
// the block the UCA exports take and fill in place (application association, OSI selectors and addresses,
// transport timers and limits, IP network address, GOOSE addresses).
struct CUCASettingsData
{
    static constexpr int kApTitle = 10;
    static constexpr int kAuthenticationSize = 20; // terminated when shorter
    static constexpr int kSelector = 12;           // byte values in 16-bit entries; a list ends at its first 256
    static constexpr int kMacAddress = 8;
    static constexpr int kIpAddress = 12; // the address in the first four bytes
    static constexpr int kGooseAddress = 8;

    int32_t m_anApTitle[kApTitle] = {};                // one character code each, the text ends at the first 0
    int32_t m_nSpare = 0;                              // not stored, not defaulted
    int32_t m_nAeQualifier = 0;                        // AE qualifier
    int32_t m_nMechanismName = 0;                      // mechanism name
    char m_szAuthentication[kAuthenticationSize] = {}; // authentication value
    uint16_t m_awPSelector[kSelector] = {};            // local P-selector
    uint16_t m_awSSelector[kSelector] = {};            // local S-selector
    uint16_t m_awTsapId[kSelector] = {};               // local TSAP ID
    uint16_t m_awNsap[kSelector] = {};                 // local NSAP
    uint8_t m_abMacAddress[kMacAddress] = {};          // local MAC address
    uint32_t m_dwEsInterval = 0;                       // ES interval
    uint32_t m_dwAckTime = 0;                          // transport acknowledge time
    uint32_t m_dwClnpLifetime = 0;                     // CLNP lifetime
    uint32_t m_dwInactivityTime = 0;                   // transport inactivity time
    uint32_t m_dwTransitDelay = 0;                     // transport transit delay
    int32_t m_nMaxRetrans = 0;                         // maximum retransmissions
    int32_t m_nMaxPduSize = 0;                         // maximum PDU size
    int32_t m_nMaxSduSize = 0;                         // maximum SDU size
    int32_t m_nMaxCredit = 0;                          // maximum credit
    int32_t m_nMaxInQueue = 0;                         // maximum input queue size
    int32_t m_nMaxOutQueue = 0;                        // maximum output queue size
    int32_t m_nMaxConnections = 0;                     // maximum connections
    int32_t m_nBufferPoolSize = 0;                     // buffer pool size
    uint8_t m_abIpAddress[kIpAddress] = {};            // IP network address
    uint8_t m_abGooseInAddress[kGooseAddress] = {};    // GOOSE in address
    uint8_t m_abGooseOutAddress[kGooseAddress] = {};   // GOOSE out address
};
// The block the exports move: 64 words, and the byte offsets of the relay's image of it.
static_assert(sizeof(CUCASettingsData) == 256);
static_assert(offsetof(CUCASettingsData, m_nAeQualifier) == 44);
static_assert(offsetof(CUCASettingsData, m_szAuthentication) == 52);
static_assert(offsetof(CUCASettingsData, m_awPSelector) == 72);
static_assert(offsetof(CUCASettingsData, m_abMacAddress) == 168);
static_assert(offsetof(CUCASettingsData, m_dwEsInterval) == 176);
static_assert(offsetof(CUCASettingsData, m_abIpAddress) == 228);
static_assert(offsetof(CUCASettingsData, m_abGooseInAddress) == 240);
static_assert(offsetof(CUCASettingsData, m_abGooseOutAddress) == 248);

// UCA communication settings. Stream "UCA Communication Settings", written and read by the settings sheet.
class CUCACommunication : public CObject
{
    QUOREL_DECLARE_SERIAL(CUCACommunication)

    static constexpr int32_t kRangeRow = 127;

    // The defaults; the authentication value is the document's configured one (IRecordContext), taken whole
    // when it fits the field (at most 19 characters) and otherwise the delivered value. The spare, the last
    // two entries of each selector and the last eight IP bytes keep their values.
    void Initialize(const IRecordContext& context);
    // Entries 1 to 13 row 127; entry 0 is left as it is.
    void SetIndex();
    // In member order: the AP title (10 values of 32 bits), AE qualifier and mechanism name, the 20
    // authentication bytes, the four selectors (12 values of 16 bits each), the 8 MAC bytes, the five timers and
    // eight limits (32 bits), the 12 IP bytes, the 8 GOOSE in and 8 GOOSE out bytes: 252 bytes. The spare is
    // not stored. The authentication bytes behind its terminator are written as zeros, so nothing of an
    // earlier, longer value reaches a file; a value that fills all 20 bytes is kept whole.
    void Serialize(CArchive& ar) override;

    std::string m_strPassword;      // slot 1; never stored in files
    CUCASettingsData m_data;        // slots 2-65
    CUCACommunicationIndex m_index; // never loaded
};
