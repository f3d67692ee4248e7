/*
 * Picks a version table by model and configuration character and keeps the choice as index, number
 * and text, which Select sets together. The table is looked up anew on each call, so the model and
 * catalog number must not change between Open and the last Select.
 */
#include "VyrFirmwareVersionChoice.h"

#include "VyrCatalogPositions.h"

#include <algorithm>
#include <cstdio>

namespace vyr
{
namespace
{
const std::vector<float> kVyr6100Versions = {2.30f, 2.32f, 2.40f};
const std::vector<float> kThreeWindingVersions = {3.01f, 3.02f, 3.10f, 3.11f, 3.12f, 3.20f, 3.22f};
const std::vector<float> kTwoWindingVersions = {2.30f, 2.32f, 2.33f, 2.41f, 2.42f};
// Versions returns a reference, so the empty case needs an object that lives on.
const std::vector<float> kNoVersions;

std::string VersionText(float fVersion)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(fVersion));
    return text;
}
} // namespace

const std::vector<float>& CVyrFirmwareVersionChoice::Versions(int nModel, const std::string& catalog)
{
    // The model is tested first because position 3 means mounting here, and its 'V' would
    // otherwise pick the two-winding versions.
    if (nModel == kModelVyr6100)
        return kVyr6100Versions;
    // A number too short to have a configuration yields '\0' and so no versions.
    const char c = catalog.size() > size_t(kPosConfiguration) ? catalog[kPosConfiguration] : '\0';
    if (c == 'Q' || c == 'T')
        return kThreeWindingVersions;
    if (c == 'R' || c == 'V')
        return kTwoWindingVersions;
    return kNoVersions;
}

void CVyrFirmwareVersionChoice::Open()
{
    const std::vector<float>& versions = Versions(m_nModel, m_strCatalog);
    // Must be caught before the clamp, whose upper bound would be -1, below its lower bound.
    if (versions.empty())
    {
        m_nCurrentIndex = -1;
        m_strVersion.clear();
        return;
    }
    // An index of 6, left from the seven three-winding versions, becomes 4 in the two-winding
    // list, which is 2.42.
    m_nRememberedIndex = std::clamp(m_nRememberedIndex, 0, static_cast<int>(versions.size()) - 1);
    Select(m_nRememberedIndex);
}

std::vector<std::string> CVyrFirmwareVersionChoice::ListTexts() const
{
    std::vector<std::string> texts;
    for (float fVersion : Versions(m_nModel, m_strCatalog))
        texts.push_back(VersionText(fVersion));
    return texts;
}

void CVyrFirmwareVersionChoice::Select(int nIndex)
{
    const std::vector<float>& versions = Versions(m_nModel, m_strCatalog);
    // An index outside the list leaves the earlier choice standing.
    if (nIndex < 0 || nIndex >= static_cast<int>(versions.size()))
        return;
    m_nCurrentIndex = nIndex;
    m_nRememberedIndex = nIndex;
    m_fVersion = versions[size_t(nIndex)];
    m_strVersion = VersionText(m_fVersion);
}
} // namespace vyr
