/*
 * Fills in and archives a settings file's version record. Member defaults leave the major version
 * at 0, so a record for a new file needs Initialize before it is stored.
 */
#include "VyrFileVersion.h"

#include "quorel/records/LoadAllOrNothing.h"

#include <algorithm>
#include <iterator>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrFileVersion, CObject, 0)

void CVyrFileVersion::Initialize()
{
    m_wMajor = kCurrentMajor;
    m_wMinor = 0;
    m_strDescription = kInitialRelease;
    std::fill(std::begin(m_awReserved), std::end(m_awReserved), uint16_t(0));
}

void CVyrFileVersion::Serialize(CArchive& ar)
{
    SerializeAllOrNothing(ar, *this,
                          [&ar](CVyrFileVersion& r)
                          {
                              // The same callback serves both directions, so both branches must
                              // keep the same field order and widths.
                              if (ar.IsStoring())
                              {
                                  ar << r.m_wMajor << r.m_wMinor << r.m_strDescription;
                                  for (uint16_t w : r.m_awReserved)
                                      ar << w;
                                  return;
                              }
                              ar >> r.m_wMajor >> r.m_wMinor >> r.m_strDescription;
                              // Iterates by reference so that each word read lands in the record's
                              // array.
                              for (uint16_t& w : r.m_awReserved)
                                  ar >> w;
                          });
}
} // namespace vyr
