/*
 * Fills a relay's UCA network block with defaults and moves it to and from an archive. Initialize
 * takes one value from the document's context and the others from the constants below. Serialize
 * names the members one by one in both directions, because the stored form leaves out a word that
 * the memory block has. The two branches must therefore list the same members in the same order,
 * and a change to one needs the same change in the other.
 */
#include "UCACommunication.h"

#include "LoadAllOrNothing.h"
#include "RecordContext.h"
#include "RecordValues.h"

#include <algorithm>
#include <cstring>
#include <iterator>

QUOREL_IMPLEMENT_SERIAL(CUCACommunication, CObject, 0)

namespace
{
// Nine characters, which leaves the last of the ten AP title entries free for the ending 0.
constexpr char kDefaultApTitle[] = "1 1 999 1";
// The first ten entries of each selector; the last two are left as they are.
constexpr int kDefaultedSelector = 10;
// A list ends at its first 256, so this one is the two bytes 0 and 1; the zeros and the 256 behind
// it lie outside the value.
constexpr uint16_t kDefaultPSelector[kDefaultedSelector] = {0, 1, 256, 0, 0, 0, 0, 0, 0, 256};
// Nine bytes long: the first 256 is the tenth entry.
constexpr uint16_t kDefaultTsapId[kDefaultedSelector] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 256};
// Six bytes, 73, 0, 1, 10, 11 and 11, ended by the 256 in entry 6.
constexpr uint16_t kDefaultNsap[kDefaultedSelector] = {73, 0, 1, 10, 11, 11, 256, 0, 0, 0};
// A fixed six-byte local address and two zero bytes.
constexpr uint8_t kDefaultMacAddress[CUCASettingsData::kMacAddress] = {0x00, 0x90, 0x4F, 0x00, 0x00, 0x0A, 0x00, 0x00};
constexpr int kDefaultedIpBytes = 4;
} // namespace

void CUCACommunication::Initialize(const IRecordContext& context)
{
    CUCASettingsData& d = m_data;
    std::fill(std::begin(d.m_anApTitle), std::end(d.m_anApTitle), 0);
    // The bound i + 1 stops before the literal's terminator: sizeof is 10, so i runs from 0 to 8
    // and entry 9 keeps the 0 from the fill above. Each character takes a 32-bit entry of its own,
    // so a plain memcpy would not do.
    for (size_t i = 0; i + 1 < sizeof kDefaultApTitle; ++i)
        d.m_anApTitle[i] = static_cast<unsigned char>(kDefaultApTitle[i]);
    d.m_nAeQualifier = 3;
    d.m_nMechanismName = 520301;

    std::string authentication = context.GetUcaAuthentication();
    // A value of 19 characters passes and one of 20 does not, since the terminator needs a byte.
    // The qualified call then runs the base class's own version and bypasses an override that
    // supplied the long value.
    if (authentication.size() >= CUCASettingsData::kAuthenticationSize)
        authentication = context.IRecordContext::GetUcaAuthentication();
    // Clearing the whole field first gives the copied text its terminator, as the memcpy below
    // brings only the characters.
    std::memset(d.m_szAuthentication, 0, sizeof d.m_szAuthentication);
    std::memcpy(d.m_szAuthentication, authentication.data(), authentication.size());

    std::copy(std::begin(kDefaultPSelector), std::end(kDefaultPSelector), d.m_awPSelector);
    std::copy(std::begin(kDefaultPSelector), std::end(kDefaultPSelector), d.m_awSSelector);
    std::copy(std::begin(kDefaultTsapId), std::end(kDefaultTsapId), d.m_awTsapId);
    std::copy(std::begin(kDefaultNsap), std::end(kDefaultNsap), d.m_awNsap);
    std::copy(std::begin(kDefaultMacAddress), std::end(kDefaultMacAddress), d.m_abMacAddress);
    d.m_dwEsInterval = 10000;
    d.m_dwAckTime = 1000;
    d.m_dwClnpLifetime = 30000;
    d.m_dwInactivityTime = 10000;
    d.m_dwTransitDelay = 500;
    d.m_nMaxRetrans = 5;
    d.m_nMaxPduSize = 1024;
    d.m_nMaxSduSize = 8222;
    d.m_nMaxCredit = 8;
    d.m_nMaxInQueue = 20;
    d.m_nMaxOutQueue = 20;
    d.m_nMaxConnections = 10;
    d.m_nBufferPoolSize = 30;
    std::fill(d.m_abIpAddress, d.m_abIpAddress + kDefaultedIpBytes, 0);
    std::fill(std::begin(d.m_abGooseInAddress), std::end(d.m_abGooseInAddress), 0);
    std::fill(std::begin(d.m_abGooseOutAddress), std::end(d.m_abGooseOutAddress), 0);
}

void CUCACommunication::SetIndex()
{
    std::fill(std::begin(m_index.m_anRow) + 1, std::end(m_index.m_anRow), kRangeRow);
}

void CUCACommunication::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        const CUCASettingsData& d = m_data;
        // The spare word follows the title in memory but is skipped here. Writing the 256-byte
        // block in one piece would move everything behind the title by four bytes in the file.
        StoreValues(ar, d.m_anApTitle);
        ar << d.m_nAeQualifier << d.m_nMechanismName;
        ar.WriteFixedText(d.m_szAuthentication);
        StoreValues(ar, d.m_awPSelector);
        StoreValues(ar, d.m_awSSelector);
        StoreValues(ar, d.m_awTsapId);
        StoreValues(ar, d.m_awNsap);
        StoreValues(ar, d.m_abMacAddress);
        ar << d.m_dwEsInterval << d.m_dwAckTime << d.m_dwClnpLifetime << d.m_dwInactivityTime << d.m_dwTransitDelay;
        ar << d.m_nMaxRetrans << d.m_nMaxPduSize << d.m_nMaxSduSize << d.m_nMaxCredit << d.m_nMaxInQueue
           << d.m_nMaxOutQueue << d.m_nMaxConnections << d.m_nBufferPoolSize;
        StoreValues(ar, d.m_abIpAddress);
        StoreValues(ar, d.m_abGooseInAddress);
        StoreValues(ar, d.m_abGooseOutAddress);
        return;
    }
    // The spare keeps its value.
    auto load = [&](CUCASettingsData& d)
    {
        // Values are told apart by position alone, so one read too many or too few would shift all
        // that follow.
        ReadValues(ar, d.m_anApTitle);
        ar >> d.m_nAeQualifier >> d.m_nMechanismName;
        // All 20 bytes as they are: a value may fill the field without a terminator.
        ar.Read(d.m_szAuthentication, sizeof d.m_szAuthentication);
        ReadValues(ar, d.m_awPSelector);
        ReadValues(ar, d.m_awSSelector);
        ReadValues(ar, d.m_awTsapId);
        ReadValues(ar, d.m_awNsap);
        ReadValues(ar, d.m_abMacAddress);
        ar >> d.m_dwEsInterval >> d.m_dwAckTime >> d.m_dwClnpLifetime >> d.m_dwInactivityTime >> d.m_dwTransitDelay;
        ar >> d.m_nMaxRetrans >> d.m_nMaxPduSize >> d.m_nMaxSduSize >> d.m_nMaxCredit >> d.m_nMaxInQueue >>
            d.m_nMaxOutQueue >> d.m_nMaxConnections >> d.m_nBufferPoolSize;
        ReadValues(ar, d.m_abIpAddress);
        ReadValues(ar, d.m_abGooseInAddress);
        ReadValues(ar, d.m_abGooseOutAddress);
    };
    // Only the block is handed over, so a load cannot touch the password or the index.
    LoadAllOrNothing(m_data, load);
}
