/*
 * Converts the fields of a unit record into display strings, with no link or dialog involved. From
 * handles each field through a small helper that suits its kind.
 */
#include "UnitInformationTexts.h"

#include "platform/ResourceModule.h"
#include "quorel/records/UnitInfo.h"
#include "resources/quorel/Resource.h"

#include <cstdio>
#include <cstring>

namespace
{
std::string FieldText(const char* field, size_t size)
{
    // A field that fills its whole array has no terminator, so the length is bounded by the
    // array's size.
    return std::string(field, strnlen(field, size));
}

std::string VersionText(float fVersion)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(fVersion));
    return text;
}

std::string OptionalVersionText(float fVersion)
{
    // The exact comparison works because 25.5 has an exact binary float value. Only the
    // front-panel and rear-comm versions come through here; the others are always shown as
    // numbers.
    return fVersion == CUnitInformationTexts::kNoVersion ? LoadString(IDS_VALUE_NOT_AVAILABLE) : VersionText(fVersion);
}
} // namespace

CUnitInformationTexts CUnitInformationTexts::From(const CUnitInfo& unit)
{
    CUnitInformationTexts texts;
    texts.m_strProductId = FieldText(unit.m_szProduct, sizeof(unit.m_szProduct));
    texts.m_strCatalog = FieldText(unit.m_szCatalog, sizeof(unit.m_szCatalog));
    texts.m_strCpuVersion = VersionText(unit.m_fCpuVersion);
    texts.m_strDspVersion = VersionText(unit.m_fDspVersion);
    texts.m_strFrontPanelVersion = OptionalVersionText(unit.m_fFrontPanelVersion);
    texts.m_strRearCommVersion = OptionalVersionText(unit.m_fRearCommVersion);
    texts.m_strSerialNumber = std::to_string(static_cast<long>(unit.m_dwSerialNumber));
    return texts;
}
