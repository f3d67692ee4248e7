#pragma once

#include <memory>

class CMessObj;
class CUnitInfo;

// The probe's state and its question to the relay: the port and unit address it was handed and the link
// object that runs the frame exchanges.
class CRelayProbe
{
public:
    CRelayProbe();
    ~CRelayProbe();
    CRelayProbe(const CRelayProbe&) = delete;
    CRelayProbe& operator=(const CRelayProbe&) = delete;

    void SetCommPortHandle(int handle);
    void SetUnitAddress(int address);
    void CreateMessObj();
    void DeleteMessObj();

    // The relay-type code (ERelayTypeCode); fills the record's catalog number, software versions, version flags
    // and serial number only when the relay is of a known family.
    int WhoAreYou(CUnitInfo& unit);

private:
    std::unique_ptr<CMessObj> m_pMessObj;
    int m_hPort;
    int m_nUnitAddress = 0;
};
