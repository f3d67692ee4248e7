/*
 * Checks relay passwords and writes accepted ones into the document. IsPasswordForm is the gate
 * for both the login text and a new password. A changed password passes through AcceptNewPassword
 * into a caller's string, and SendNewPasswordWithConfig then puts it into the configuration.
 */
#include "PasswordEntry.h"

#include "quorel/records/BitHelpers.h"
#include "quorel/shell/QuorelDoc.h"

#include <algorithm>
#include <cstring>

bool CPasswordEntry::IsPasswordForm(const std::string& text)
{
    return text.size() == kPasswordLength && IsValidPasswordText(text) != 0;
}

bool CPasswordEntry::Accept(CQuorelDoc& doc, const std::string& text, bool bRemember)
{
    // The form is checked before either member is written, so a refused text leaves the remembered
    // password and flag as they were.
    if (!IsPasswordForm(text))
        return false;
    doc.m_bRememberPassword = bRemember ? 1 : 0;
    doc.m_strPassword = text;
    return true;
}

bool CPasswordEntry::MustAsk(const CQuorelDoc& doc)
{
    return doc.m_bRememberPassword == 0;
}

void CPasswordEntry::PrepareChange(CQuorelDoc& doc)
{
    int32_t& mode = doc.m_config.m_alConfig[CConfig::kModeBits];
    // For example 0x4003 becomes 0x0003 and 0xC001 becomes 0x8001, while 0x3FFF and negative
    // values stay untouched.
    if (mode >= 0x4000)
        mode &= 0xBFFF;
}

bool CPasswordEntry::AcceptNewPassword(const std::string& first, const std::string& second, std::string& strNewPassword)
{
    if (!IsPasswordForm(first) || first != second)
        return false;
    strNewPassword = first;
    return true;
}

void CPasswordEntry::SendNewPasswordWithConfig(CQuorelDoc& doc, const std::string& strNewPassword)
{
    if (strNewPassword.empty())
        return;
    CConfig& config = doc.m_config;
    std::fill(std::begin(config.m_szPassword2), std::end(config.m_szPassword2), '\0');
    // At most size - 1 bytes are copied, so the last zero from the fill stays as terminator.
    std::memcpy(config.m_szPassword2, strNewPassword.data(),
                std::min(strNewPassword.size(), sizeof(config.m_szPassword2) - 1));
    config.m_bSendNewPassword = 1;
}
