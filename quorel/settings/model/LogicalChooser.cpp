/*
 * Builds the relay profile from the document and tracks a chooser's selection as an index into its
 * list. Open sets both indices, Select moves only the current one.
 */
#include "LogicalChooser.h"

#include "quorel/shell/QuorelDoc.h"

CLogicalProfile LogicalProfileOf(const CQuorelDoc& doc)
{
    CLogicalProfile profile;
    profile.m_nRelayType = doc.m_model.m_nRelayType;
    profile.m_strCatalog = doc.m_model.m_strCatalog;
    profile.m_fFirmware = doc.m_model.m_fFirmware;
    profile.m_bSpecialFirmware = doc.m_model.m_bSpecialFirmware != 0;
    profile.m_bOciOption = doc.m_model.m_flags.m_bCatalogOption6 != 0;
    return profile;
}

void CLogicalChooser::Open(const std::string& selection)
{
    m_nInitial = m_nCurrent = m_list.Preselect(selection);
}

std::string CLogicalChooser::SelectedText() const
{
    // Select stores its index unchecked, so the range is tested here.
    if (m_nCurrent < 0 || m_nCurrent >= static_cast<int>(m_list.Choices().size()))
        return {};
    return m_list.Choices()[static_cast<size_t>(m_nCurrent)].m_strText;
}
