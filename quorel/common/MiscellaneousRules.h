#pragma once

#include "quorel/records/UserDisplayMsgs.h"

#include <array>
#include <string>

// The rules of the "Miscellaneous" page and its user display messages dialog in both families: which buttons the
// catalog number offers, and how the four message lines are shown, limited and stored.
namespace MiscellaneousRules
{
constexpr int kCommConfigButton = 2251;
constexpr int kSecurityMaskButton = 2252;
constexpr int kMessagesButton = 2253;
constexpr int kFirstLineEdit = 2254; // line n (1 to 4) in edit 2253 + n
constexpr int kLines = CUserDisplayMsgs::kMessages;
// What a line edit takes: KZR one character fewer than the relay shows, VYR all twenty.
constexpr int kTypedChars = 19;
constexpr int kVyrTypedChars = CUserDisplayMsgs::kMessageSize - 1;

// "Set Security Mask": Modbus (catalog character 13 '4') on a rear port of character 7 '2', '4', '6', '7' or '8'.
bool OffersSecurityMask(const std::string& strCatalog);
// "Set Communications Config": only with DNP 3.0 (catalog character 13 '1').
bool OffersCommunicationsConfig(const std::string& strCatalog);

// The four lines as the dialog opens them: each slot up to its first zero (never beyond it) without trailing
// blanks.
std::array<std::string, kLines> LoadLines(const CUserDisplayMsgs& messages);
// OK: every line goes into its slot (at most nTypedChars characters, zero behind them).
void StoreLines(CUserDisplayMsgs& messages, const std::array<std::string, kLines>& lines,
                int nTypedChars = kTypedChars);
// The dialog's result: 1 after OK when a line differs from the line as it was loaded, else 2.
int MessagesResult(bool bOk, const std::array<std::string, kLines>& lines,
                   const std::array<std::string, kLines>& loaded);
} // namespace MiscellaneousRules
