#include "CommPortInfo.h"

QUOREL_IMPLEMENT_SERIAL(CCommPortInfo, CObject, 0)

void CCommPortInfo::Initialize()
{
    m_strPortName = "COM1"; // string 40013
    m_nUnitAddress = 1;
    m_strBaud = "9600";        // string 40014
    m_strFrame = "None, 8, 1"; // string 40015
}

CCommPortInfo& CCommPortInfo::Copy(const CCommPortInfo& source)
{
    m_strPortName = source.m_strPortName;
    m_nUnitAddress = source.m_nUnitAddress;
    m_strBaud = source.m_strBaud;
    m_strFrame = source.m_strFrame;
    return *this;
}
