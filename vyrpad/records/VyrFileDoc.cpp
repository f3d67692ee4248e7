/*
 * Loads a settings file's header fields as one unit and turns the stored firmware bits into a
 * number.
 */
#include "VyrFileDoc.h"

#include "quorel/records/LoadAllOrNothing.h"

#include <bit>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrFileDoc, CObject, 0)

void CVyrFileDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    LoadAllOrNothing(*this,
                     [&ar](CVyrFileDoc& r) {
                         ar >> r.m_strCatalog >> r.m_strSerial >> r.m_strUnitAddress >> r.m_strFirmware >> r.m_nModel >>
                             r.m_nFirmwareBits;
                     });
}

float CVyrFileDoc::GetFirmwareVersion() const
{
    // Reinterprets the bits without converting the integer: 0x40400000 gives 3.0f, not 1077936128.
    return std::bit_cast<float>(m_nFirmwareBits);
}
} // namespace vyr
