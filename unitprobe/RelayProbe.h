#pragma once

#include <cstdint>
#include <memory>

class CMessObj;
class CUnitInfo;

// The probe's state and its question to the relay: the port and unit address it was handed and the link
// object that runs the frame exchanges.
class CRelayProbe
{
public:
    static constexpr int kIdentityReplyBytes = 3;
    static constexpr int kVersionsReplyBytes = 24;

    CRelayProbe();
    ~CRelayProbe();
    CRelayProbe(const CRelayProbe&) = delete;
    CRelayProbe& operator=(const CRelayProbe&) = delete;

    void SetCommPortHandle(int handle);
    void SetUnitAddress(int address);
    void CreateMessObj();
    void DeleteMessObj();

    // The relay-type code (ERelayTypeCode); fills the record only when the relay is of a known family.
    int WhoAreYou(CUnitInfo& unit);

    // The family code of the identity byte (byte 1 of the 3-0-0 reply): 1 KZR, 2 VYR, 0 unknown.
    static int FamilyOfIdentityByte(uint8_t identityByte);
    // Catalog number, CPU firmware version and serial number from the 3-0-2 reply, into the record.
    static void DecodeVersionsReply(const uint8_t reply[kVersionsReplyBytes], CUnitInfo& unit);

private:
    std::unique_ptr<CMessObj> m_pMessObj;
    int m_hPort;
    int m_nUnitAddress = 0;
};
