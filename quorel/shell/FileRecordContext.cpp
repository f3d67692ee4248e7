/*
 * Answers the records' questions about relay and file, using values given for the file where there
 * are some and the document's answers otherwise. The With methods set those values and return the
 * object, so calls can be chained; they belong before the records ask. The file version comes from
 * the constructor and has no fallback.
 */
#include "FileRecordContext.h"

#include <utility>

CFileRecordContext::CFileRecordContext(const IRecordContext& document, uint16_t wFileVersion)
    : m_document(document), m_wFileVersion(wFileVersion)
{
}

CFileRecordContext& CFileRecordContext::WithRelay(int nRelayType, float fFirmware, bool bSpecialFirmware)
{
    m_nRelayType = nRelayType;
    m_fFirmware = fFirmware;
    m_bSpecialFirmware = bSpecialFirmware;
    return *this;
}

CFileRecordContext& CFileRecordContext::WithFileFirmwareText(std::string text)
{
    m_strFileFirmwareText = std::move(text);
    return *this;
}

int CFileRecordContext::GetRelayType() const
{
    // Tests whether a value was given, not the value itself, so a relay type of 0 still overrides
    // the document's.
    return m_nRelayType ? *m_nRelayType : m_document.GetRelayType();
}

float CFileRecordContext::GetFirmwareVersion() const
{
    return m_fFirmware ? *m_fFirmware : m_document.GetFirmwareVersion();
}

bool CFileRecordContext::IsSpecialFirmware() const
{
    // A given false counts too and wins over true from the document.
    return m_bSpecialFirmware ? *m_bSpecialFirmware : m_document.IsSpecialFirmware();
}

CCatalogFlags CFileRecordContext::GetCatalogFlags() const
{
    return m_document.GetCatalogFlags();
}

bool CFileRecordContext::IsIecRangeTable() const
{
    return m_document.IsIecRangeTable();
}

uint16_t CFileRecordContext::GetFileVersion() const
{
    return m_wFileVersion;
}

std::string CFileRecordContext::GetFileFirmwareText() const
{
    return m_strFileFirmwareText ? *m_strFileFirmwareText : m_document.GetFileFirmwareText();
}

std::string CFileRecordContext::GetCatalogNumber() const
{
    return m_document.GetCatalogNumber();
}

std::string CFileRecordContext::GetUcaAuthentication() const
{
    return m_document.GetUcaAuthentication();
}
