/*
 * Gives the serial link settings their defaults and copies them field by field between records.
 * Initialize leaves m_hCommPort alone too, so resetting the settings does not lose the handle of
 * an open port.
 */
#include "CommPortInfo.h"

#include "platform/ResourceModule.h"
#include "resources/quorel/Resource.h"

QUOREL_IMPLEMENT_SERIAL(CCommPortInfo, CObject, 0)

void CCommPortInfo::Initialize()
{
    m_strPortName = LoadString(IDS_DEFAULT_PORT_NAME);
    m_nUnitAddress = 1;
    m_strBaud = LoadString(IDS_DEFAULT_BAUD);
    m_strFrame = LoadString(IDS_DEFAULT_FRAME);
}

CCommPortInfo& CCommPortInfo::Copy(const CCommPortInfo& source)
{
    m_strPortName = source.m_strPortName;
    m_nUnitAddress = source.m_nUnitAddress;
    m_strBaud = source.m_strBaud;
    m_strFrame = source.m_strFrame;
    return *this;
}
