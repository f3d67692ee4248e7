/*
 * Checks the form of a catalog number and tests single positions against sets of codes; a valid
 * form does not say that the option codes exist.
 */
#include "CatalogNumber.h"

bool CCatalogNumber::IsAnyOf(size_t nPosition, std::string_view chars) const
{
    const char c = At(nPosition);
    return c != '\0' && chars.find(c) != std::string_view::npos;
}

CCatalogCheckResult CCatalogNumber::Check() const
{
    if (m_text.empty())
        return {ECatalogCheck::Empty, 0};
    for (size_t n = 0; n < m_text.size(); ++n)
    {
        const char c = m_text[n];
        const bool bAllowed = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == kSeparator;
        if (!bAllowed)
            return {ECatalogCheck::BadCharacter, n};
    }
    if (m_text.size() > kLength)
        return {ECatalogCheck::TooLong, 0};
    if (m_text.size() == kLength && m_text[kSeparatorPosition] != kSeparator)
        return {ECatalogCheck::NoSeparator, kSeparatorPosition};
    // The short-form code counts at any position, so "727" alone passes while "123" is incomplete.
    if (m_text.size() < kLength && !IsShortForm())
        return {ECatalogCheck::Incomplete, 0};
    return {ECatalogCheck::Valid, 0};
}
