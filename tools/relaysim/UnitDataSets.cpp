/*
 * Answers a simulated relay's identity, version, clock and contact-input reads, and applies its
 * clock, breaker, energize and reset commands. Install binds each command to one reply or write
 * method through handlers that share ownership of the object. Writes that carry units go through
 * UnitHeadAccepted first and return false, with nothing changed, when it refuses them. Identity,
 * clock, inputs and control results sit behind one mutex that the handlers and the accessors both
 * take, while contact feedbacks go straight into the sim's memory.
 */
#include "UnitDataSets.h"

#include "protocol/link/DataUnits.h"

#include <algorithm>

namespace
{
constexpr uint8_t kControlHeadByte = 0x20;
constexpr uint16_t kContactFeedbackAddress = 0x0634;
constexpr size_t kCatalogBytes = 15;
constexpr uint8_t kCatalogPad = ' ';

// A control write as the relay checks it: its password, the fixed byte, the code byte of its command and,
// where it carries one, the block sum.
bool UnitHeadAccepted(const CRelaySim& sim, const CRelaySim::CExchange& x, bool blockSum)
{
    const CRelaySim::Bytes& in = x.m_unitsIn;
    // The head is six bytes: password at 0 to 3, fixed byte at 4, code byte at 5. The size test
    // must come before the password is cut out below.
    if (in.size() < 6)
        return false;
    const std::string password(in.begin(), in.begin() + 4);
    return password == sim.Password() && in[4] == kControlHeadByte && in[5] == x.m_command.CodeByte() &&
           (!blockSum || CheckBlockSum(in));
}

// A family other than Kzr gets the second set. The versions are set one by one rather than through
// SetFirmware, so the rear communication version does not follow from the CPU version here: 540
// stands beside 20.
CUnitDataSets::CIdentity DefaultIdentity(ELinkFamily family)
{
    CUnitDataSets::CIdentity id;
    if (family == ELinkFamily::Kzr)
    {
        id.m_nProductId = 0x02;
        id.m_nModelByte = 0x38;
        id.m_strCatalog = "830R041261110";
        id.m_nCpuVersion = 540;
        id.m_nDspVersion = 12;
        id.m_nFrontPanelVersion = 10;
        id.m_nRearCommVersion = 20;
        id.m_dwSerialNumber = 123456;
    }
    else
    {
        id.m_nProductId = 0x00;
        id.m_nModelByte = 0x4C;
        id.m_strCatalog = "831V040261110";
        id.m_nCpuVersion = 240;
        id.m_nDspVersion = 10;
        id.m_nFrontPanelVersion = 10;
        id.m_nRearCommVersion = 10;
        id.m_dwSerialNumber = 654321;
    }
    return id;
}
} // namespace

// Drops one dash at index 8 and then checks what is left, so "830R0412-61110" gives
// "830R041261110". A dash anywhere else fails the character test, and lower case is refused rather
// than converted.
std::optional<std::string> CUnitDataSets::RelayCatalog(const std::string& text)
{
    constexpr size_t kDashAfter = 8;
    std::string catalog = text;
    if (catalog.size() > kDashAfter && catalog[kDashAfter] == '-')
        catalog.erase(kDashAfter, 1);
    // Measured after the dash is gone, so a 16-character text with its dash in place still fits.
    if (catalog.empty() || catalog.size() > kCatalogBytes)
        return std::nullopt;
    for (char c : catalog)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')))
            return std::nullopt;
    return catalog;
}

// Splits the text at its first point and scales the decimals by their count: "5.9" gives 500 + 9 *
// 10 = 590, "5.09" gives 509 and "6" gives 600.
std::optional<uint16_t> CUnitDataSets::FirmwareHundredths(const std::string& text)
{
    constexpr unsigned kHighest = 2540; // the rear communication board reports tenths up to 25.4
    const size_t nPoint = text.find('.');
    // Without a point nPoint is npos, and substr then returns the whole text.
    const std::string whole = text.substr(0, nPoint);
    const std::string decimals = nPoint == std::string::npos ? std::string() : text.substr(nPoint + 1);
    const auto digits = [](const std::string& part)
    { return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }); };
    // digits() is true for an empty part, so the empty cases need their own tests: ".5" fails on
    // whole, "5." on the last condition. A second point lands in decimals and fails there. These
    // checks also leave stoul one or two digits, so it cannot throw.
    if (whole.empty() || whole.size() > 2 || !digits(whole) || decimals.size() > 2 || !digits(decimals) ||
        (nPoint != std::string::npos && decimals.empty()))
        return std::nullopt;
    unsigned hundredths = unsigned(std::stoul(whole)) * 100;
    if (!decimals.empty())
        hundredths += unsigned(std::stoul(decimals)) * (decimals.size() == 1 ? 10 : 1);
    // The upper limit keeps the tenths within one byte in SetFirmware: 2540 becomes 254.
    if (hundredths == 0 || hundredths > kHighest)
        return std::nullopt;
    return uint16_t(hundredths);
}

void CUnitDataSets::SetFirmware(CIdentity& identity, uint16_t nHundredths)
{
    identity.m_nCpuVersion = nHundredths;
    // Adding 9 before the division rounds up: 599 gives 608 / 10 = 60 tenths, 600 also gives 60,
    // and 590 stays at 59. The result fits the byte up to 2550 hundredths.
    identity.m_nRearCommVersion = uint8_t((nHundredths + 9) / 10);
}

CUnitDataSets::CUnitDataSets(ELinkFamily family) : m_identity(DefaultIdentity(family))
{
    // The other fields keep the CClock defaults, so the clock starts at midnight on day 1 of month
    // 1.
    m_clock.m_nYear = 3;
}

std::shared_ptr<CUnitDataSets> CUnitDataSets::Install(CRelaySim& sim)
{
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<CUnitDataSets> self(new CUnitDataSets(sim.Family()));

    using Reply = Bytes (CUnitDataSets::*)(CRelaySim&, const CExchange&);
    using Write = bool (CUnitDataSets::*)(CRelaySim&, const CExchange&);
    struct CRow
    {
        CRelayCommand m_command;
        // A unit is three bytes, and the write methods index by this count: the 5 units of the
        // clock write are 15 bytes, of which WriteClock reads up to byte 12. Change a count
        // together with the offsets in its method.
        int m_nUnitsIn; // units the host writes after the command
        Reply m_reply;
        Write m_write;
    };
    // Each row fills either the reply or the write column; the null one leaves that handler of the
    // data set unset.
    const CRow rows[] = {
        {{0, 0}, 0, &CUnitDataSets::IdentityReply, nullptr}, // also the link test
        {{0, 2}, 0, &CUnitDataSets::VersionsReply, nullptr},
        {{0, 5}, 0, nullptr, &CUnitDataSets::ResetTargets},
        {{0, 6}, 0, nullptr, &CUnitDataSets::ResetPeakDemand},
        {{4, 14}, 0, &CUnitDataSets::ClockReply, nullptr},
        {{11, 14}, 5, nullptr, &CUnitDataSets::WriteClock},
        {{5, 14}, 0, &CUnitDataSets::ContactInputsReply, nullptr},
        {{9, 0}, 2, nullptr, &CUnitDataSets::Trip},
        {{9, 1}, 2, nullptr, &CUnitDataSets::Close},
        {{9, 2}, 4, nullptr, &CUnitDataSets::Energize},
        {{9, 3}, 11, nullptr, &CUnitDataSets::ResetBits},
    };
    for (const CRow& row : rows)
    {
        CRelaySim::CDataSet dataSet;
        dataSet.m_nUnitsIn = row.m_nUnitsIn;
        // The handler copies the shared pointer and the method pointer, because rows ends with
        // this function while the sim keeps the handlers.
        if (row.m_reply)
            dataSet.m_reply = [self, reply = row.m_reply](CRelaySim& s, const CExchange& x)
            { return ((*self).*reply)(s, x); };
        if (row.m_write)
            dataSet.m_write = [self, write = row.m_write](CRelaySim& s, const CExchange& x)
            { return ((*self).*write)(s, x); };
        sim.SetDataSet(row.m_command, std::move(dataSet));
    }
    return self;
}

CUnitDataSets::CIdentity CUnitDataSets::Identity() const
{
    std::lock_guard lock(m_mutex);
    return m_identity;
}

void CUnitDataSets::SetIdentity(const CIdentity& identity)
{
    std::lock_guard lock(m_mutex);
    m_identity = identity;
}

CUnitDataSets::CClock CUnitDataSets::Clock() const
{
    std::lock_guard lock(m_mutex);
    return m_clock;
}

void CUnitDataSets::SetClock(const CClock& clock)
{
    std::lock_guard lock(m_mutex);
    m_clock = clock;
}

void CUnitDataSets::SetContactInputs(const std::array<uint16_t, 3>& words)
{
    std::lock_guard lock(m_mutex);
    m_anInputs = words;
}

CUnitDataSets::CControl CUnitDataSets::Control() const
{
    std::lock_guard lock(m_mutex);
    return m_control;
}

// Stores the high byte first: 0x12345678 puts 0x12 at 0x0634 and 0x78 at 0x0637. It touches no
// member, so it needs no lock.
void CUnitDataSets::SetContactFeedbacks(CRelaySim& sim, uint32_t word)
{
    uint8_t bytes[4];
    PutBE32(bytes, word);
    for (uint16_t i = 0; i < 4; ++i)
        sim.SetByte(uint16_t(kContactFeedbackAddress + i), bytes[i]);
}

// ---------------------------------------------------------------------------------------------------------
// Reads

CUnitDataSets::Bytes CUnitDataSets::IdentityReply(CRelaySim&, const CExchange&)
{
    std::lock_guard lock(m_mutex);
    return {m_identity.m_nProductId, m_identity.m_nModelByte, 0x00};
}

CUnitDataSets::Bytes CUnitDataSets::VersionsReply(CRelaySim&, const CExchange&)
{
    // Catalog (15 bytes, blank-padded), CPU version word, DSP, front panel and rear communication versions,
    // serial number: 24 bytes without a head.
    std::lock_guard lock(m_mutex);
    Bytes reply(24, 0);
    const std::string& catalog = m_identity.m_strCatalog;
    // The blanks go in before the catalog, so a 13-character number leaves bytes 13 and 14 blank.
    std::fill_n(reply.begin(), kCatalogBytes, kCatalogPad);
    // SetIdentity does not limit the length; the minimum keeps a longer catalog from running into
    // the CPU version at byte 15.
    std::copy_n(catalog.begin(), std::min(catalog.size(), kCatalogBytes), reply.begin());
    PutBE16(&reply[15], m_identity.m_nCpuVersion);
    reply[17] = m_identity.m_nDspVersion;
    reply[18] = m_identity.m_nFrontPanelVersion;
    reply[19] = m_identity.m_nRearCommVersion;
    PutBE32(&reply[20], m_identity.m_dwSerialNumber);
    return reply;
}

CUnitDataSets::Bytes CUnitDataSets::ClockReply(CRelaySim&, const CExchange& x)
{
    // Status, echo, spare, hour, minute, second, day, month, year, spare, block sum.
    std::lock_guard lock(m_mutex);
    const CClock& c = m_clock;
    Bytes reply = CRelaySim::BuildReply(
        x.m_command, {c.m_nHour, c.m_nMinute, c.m_nSecond, c.m_nDay, c.m_nMonth, c.m_nYear}, true, 4);
    // The status replaces byte 0 of a finished reply, so the block sum has to be stored again
    // after it.
    reply[0] = c.m_nStatus;
    StoreBlockSum(reply);
    return reply;
}

CUnitDataSets::Bytes CUnitDataSets::ContactInputsReply(CRelaySim&, const CExchange& x)
{
    std::lock_guard lock(m_mutex);
    Bytes data(6);
    // The three words fill bytes 0 to 5 of the data, two bytes each with the high byte first.
    for (size_t i = 0; i < m_anInputs.size(); ++i)
        PutBE16(&data[2 * i], m_anInputs[i]);
    return CRelaySim::BuildReply(x.m_command, data, false, 3);
}

// ---------------------------------------------------------------------------------------------------------
// Writes and commands

bool CUnitDataSets::WriteClock(CRelaySim& sim, const CExchange& x)
{
    // The clock write repeats the fixed byte at 12, right after the six clock bytes. The head test
    // comes first, so a refused head ends the check before byte 12 is read.
    if (!UnitHeadAccepted(sim, x, true) || x.m_unitsIn[12] != kControlHeadByte)
        return false;
    const Bytes& in = x.m_unitsIn;
    std::lock_guard lock(m_mutex);
    // The write carries no status, so m_nStatus keeps its value.
    m_clock.m_nHour = in[6];
    m_clock.m_nMinute = in[7];
    m_clock.m_nSecond = in[8];
    m_clock.m_nDay = in[9];
    m_clock.m_nMonth = in[10];
    m_clock.m_nYear = in[11];
    return true;
}

bool CUnitDataSets::Trip(CRelaySim& sim, const CExchange& x)
{
    // The two units are just the six head bytes, which leaves no room for a block sum.
    if (!UnitHeadAccepted(sim, x, false))
        return false;
    std::lock_guard lock(m_mutex);
    ++m_control.m_nTrips;
    return true;
}

bool CUnitDataSets::Close(CRelaySim& sim, const CExchange& x)
{
    if (!UnitHeadAccepted(sim, x, false))
        return false;
    std::lock_guard lock(m_mutex);
    ++m_control.m_nCloses;
    return true;
}

bool CUnitDataSets::Energize(CRelaySim& sim, const CExchange& x)
{
    // The mask comes twice; the relay takes it only when both copies agree.
    const Bytes& in = x.m_unitsIn;
    // Bytes 6 to 9 are compared only once the head has passed. Copies of 0x0005 and 0x0004 refuse
    // the command and leave the last mask in place.
    if (!UnitHeadAccepted(sim, x, true) || GetBE16(&in[6]) != GetBE16(&in[8]))
        return false;
    std::lock_guard lock(m_mutex);
    // Replaces the previous mask; bits of successive commands do not add up.
    m_control.m_nEnergizeMask = uint16_t(GetBE16(&in[6]));
    return true;
}

bool CUnitDataSets::ResetBits(CRelaySim& sim, const CExchange& x)
{
    if (!UnitHeadAccepted(sim, x, true))
        return false;
    const Bytes& in = x.m_unitsIn;
    std::lock_guard lock(m_mutex);
    // The groups lie at bytes 6 to 13 and 18 to 25 of the write. Bytes 14 to 17 between them are
    // not kept, and the groups are stored back to back.
    std::copy_n(in.begin() + 6, 8, m_control.m_abResetMasks.begin());
    std::copy_n(in.begin() + 18, 8, m_control.m_abResetMasks.begin() + 8);
    return true;
}

// The command carries no units and so no password to check; it is accepted and counted each time.
bool CUnitDataSets::ResetTargets(CRelaySim&, const CExchange&)
{
    std::lock_guard lock(m_mutex);
    ++m_control.m_nTargetResets;
    return true;
}

bool CUnitDataSets::ResetPeakDemand(CRelaySim&, const CExchange&)
{
    std::lock_guard lock(m_mutex);
    ++m_control.m_nPeakDemandResets;
    return true;
}
