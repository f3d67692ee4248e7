#pragma once

#include "RelaySim.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// The unit identity, clock and control data sets of a simulated relay, in either personality: it answers
// the identity reads and the link test from its identity, keeps the clock the host sets and reads it back,
// reports its contact inputs, and keeps what the breaker, energize, reset and command-only resets did.
// A write whose password, fixed byte, code byte or block sum is wrong is refused, as the relay refuses it.
// The contact feedbacks live in relay memory (SetContactFeedbacks).
class CUnitDataSets
{
public:
    // What the relay reports of itself, in its own terms.
    struct CIdentity
    {
        uint8_t m_nProductId = 0;         // byte 0 of the 3-0-0 reply
        uint8_t m_nModelByte = 0;         // byte 1: 0x38 to 0x3B a KZR relay, 0x4C to 0x4F a VYR relay
        std::string m_strCatalog;         // up to 15 catalog characters as the relay keeps them (no dash)
        uint16_t m_nCpuVersion = 0;       // hundredths; above 32000 it carries a flag in its top bit
        uint8_t m_nDspVersion = 0;        // tenths; above 125 it carries a flag in its top bit
        uint8_t m_nFrontPanelVersion = 0; // tenths
        uint8_t m_nRearCommVersion = 0;   // tenths
        uint32_t m_dwSerialNumber = 0;
    };
    // The relay clock as the relay keeps it (two-digit year).
    struct CClock
    {
        uint8_t m_nStatus = 0;
        uint8_t m_nHour = 0, m_nMinute = 0, m_nSecond = 0, m_nDay = 1, m_nMonth = 1, m_nYear = 0;
        friend bool operator==(const CClock&, const CClock&) = default;
    };
    // What the control commands did.
    struct CControl
    {
        int m_nTrips = 0;
        int m_nCloses = 0;
        int m_nTargetResets = 0;
        int m_nPeakDemandResets = 0;
        uint16_t m_nEnergizeMask = 0;                // the last mask energized
        std::array<uint8_t, 16> m_abResetMasks = {}; // the two groups of eight of the last reset command
    };

    // Installs the data sets in sim with the defaults of its personality. The sim keeps the object alive.
    static std::shared_ptr<CUnitDataSets> Install(CRelaySim& sim);
    // The catalog number a relay holds for a text as a user gives it: the relay's own form (digits and upper-case
    // letters, at most 15) or the form the program shows, with a dash after the eighth character, which the relay
    // does not hold (it would end the number there). None for a text no relay could hold.
    static std::optional<std::string> RelayCatalog(const std::string& text);
    // The software version a user gives the relay, "5.99" or "6": its hundredths, from 0.01 to 25.40 with at most
    // two decimals. None for anything else.
    static std::optional<uint16_t> FirmwareHundredths(const std::string& text);
    // The identity with this CPU software version; the rear communication software, which reports tenths, reports
    // the same version rounded up to a tenth (the DNP 3.0 option asks both for 5.99 or later).
    static void SetFirmware(CIdentity& identity, uint16_t nHundredths);

    CIdentity Identity() const;
    void SetIdentity(const CIdentity& identity);
    CClock Clock() const;
    void SetClock(const CClock& clock);
    void SetContactInputs(const std::array<uint16_t, 3>& words);
    CControl Control() const;

    // Puts the 32-bit contact-feedback word into the relay memory the host reads it from.
    static void SetContactFeedbacks(CRelaySim& sim, uint32_t word);

private:
    using Bytes = CRelaySim::Bytes;
    using CExchange = CRelaySim::CExchange;

    explicit CUnitDataSets(ELinkFamily family);

    Bytes IdentityReply(CRelaySim& sim, const CExchange& exchange);
    Bytes VersionsReply(CRelaySim& sim, const CExchange& exchange);
    Bytes ClockReply(CRelaySim& sim, const CExchange& exchange);
    Bytes ContactInputsReply(CRelaySim& sim, const CExchange& exchange);
    bool WriteClock(CRelaySim& sim, const CExchange& exchange);
    bool Trip(CRelaySim& sim, const CExchange& exchange);
    bool Close(CRelaySim& sim, const CExchange& exchange);
    bool Energize(CRelaySim& sim, const CExchange& exchange);
    bool ResetBits(CRelaySim& sim, const CExchange& exchange);
    bool ResetTargets(CRelaySim& sim, const CExchange& exchange);
    bool ResetPeakDemand(CRelaySim& sim, const CExchange& exchange);

    mutable std::mutex m_mutex;
    CIdentity m_identity;
    CClock m_clock;
    std::array<uint16_t, 3> m_anInputs = {};
    CControl m_control;
};
