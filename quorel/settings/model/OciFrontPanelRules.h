#pragma once

#include "quorel/records/Config.h"

#include <string>

// The rules of the "OCI Front Panel" dialog (template 319): the texts of the front-panel buttons C1 to C6 (in
// use or not, momentary or maintained) and of the breaker control buttons, and what a click on each does. The
// dialog works on the document's configuration record itself: every click takes effect at once.
namespace OciFrontPanelRules
{
constexpr int kTemplate = 319;
constexpr int kBreakerButtons = 3733;
constexpr int kFirstSelect = 3950; // button n (0 to 5): select text 3950 + 2n, operation text 3951 + 2n
constexpr int kButtons = 6;
constexpr const char* kNoChoice = "----";

// The control of a select or operation text: button n and which of its two values; false for another control.
bool IsButtonText(int nControl, int& nButton, bool& bOperation);
// Entry v of the front-panel select list, or entry v of the operation list; kNoChoice outside 0 and 1.
std::string SelectText(const CConfig& config, int nButton);
std::string OperationText(const CConfig& config, int nButton);
// Entry v of the breaker control buttons list (0 to 2), kNoChoice outside it.
std::string BreakerText(const CConfig& config);
// A click on a select or operation text: the record's disable text shown gives 1 (its enable text), anything else
// 0; its momentary text shown gives 1 (its maintained text), anything else 0.
void Toggle(CConfig& config, int nButton, bool bOperation, const std::string& strShown);
} // namespace OciFrontPanelRules
