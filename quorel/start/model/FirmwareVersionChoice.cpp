/*
 * Holds the version tables and turns a version index into a firmware number, its text and its
 * place in the list. Open sets the first index shown and corrects the starting index; ListTexts
 * and Select build on that first index, so Open comes first. Indexes count from the start of the
 * table, list positions from the first version shown, and m_nFirstIndex is the difference.
 */
#include "FirmwareVersionChoice.h"

#include "CatalogPositions.h"

#include <algorithm>
#include <cstdio>

namespace
{
const std::vector<float> kKzr6100Versions = {1.61f};
const std::vector<float> kKzr6100XVersions = {1.91f, 1.92f, 1.93f, 1.95f, 1.96f, 1.97f, 1.98f, 1.99f, 3.07f,
                                              3.08f, 3.09f, 3.10f, 3.11f, 3.12f, 3.20f, 3.40f, 4.10f, 4.13f,
                                              4.14f, 5.00f, 5.10f, 5.20f, 5.30f, 5.33f, 5.41f};
const std::vector<float> kSpecialVoltageVersions = {101.92f, 103.03f};

std::string VersionText(float fVersion)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(fVersion));
    return text;
}
} // namespace

const std::vector<float>& CFirmwareVersionChoice::Table(int nKind, bool bSpecialVoltage)
{
    if (nKind == kKindKzr6100)
        return kKzr6100Versions;
    return bSpecialVoltage ? kSpecialVoltageVersions : kKzr6100XVersions;
}

void CFirmwareVersionChoice::Open()
{
    const std::vector<float>& table = CurrentTable();
    const int nLast = static_cast<int>(table.size()) - 1;
    const bool bSyncCheck = m_strCatalog.size() > size_t(kPosConfiguration) && m_strCatalog[kPosConfiguration] == 'C';
    // A table too short for the synchronism-check start (no such number reaches it) shows all of it.
    m_nFirstIndex = bSyncCheck && kSyncCheckFirstIndex <= nLast ? kSyncCheckFirstIndex : 0;

    int nIndex = m_nVersionIndex;
    // The start is lifted to the synchronism-check minimum: index 0 becomes 3, which is 1.95 in
    // the regular KZR6100X table.
    if (bSyncCheck && nIndex < kSyncCheckFirstIndex)
        nIndex = kSyncCheckFirstIndex;
    // The special table has two entries, so index 3 drops to 1, version 103.03.
    if (m_bSpecialVoltage && nIndex > 1)
        nIndex = 1;
    // An index the table does not hold is never read past: it stays within the versions shown.
    nIndex = std::clamp(nIndex, m_nFirstIndex, nLast);
    m_nVersionIndex = nIndex;
    m_fFirmware = table[size_t(nIndex)];
    m_nListPosition = nIndex - m_nFirstIndex;
    m_strSelected = VersionText(m_fFirmware);
}

std::vector<std::string> CFirmwareVersionChoice::ListTexts() const
{
    const std::vector<float>& table = CurrentTable();
    std::vector<std::string> texts;
    for (size_t n = size_t(m_nFirstIndex); n < table.size(); ++n)
        texts.push_back(VersionText(table[n]));
    return texts;
}

void CFirmwareVersionChoice::Select(int nListPosition)
{
    const std::vector<float>& table = CurrentTable();
    const int nIndex = nListPosition + m_nFirstIndex;
    // Position -1, a combo box without a selection, is ignored and the last choice stands. With a
    // first index of 3, position 2 becomes index 5, version 1.97.
    if (nListPosition < 0 || nIndex >= static_cast<int>(table.size()))
        return;
    m_nListPosition = nListPosition;
    m_nVersionIndex = nIndex;
    m_fFirmware = table[size_t(nIndex)];
    m_strSelected = VersionText(m_fFirmware);
}
