#pragma once

// Texts of the programmable logic that the records' defaults and the programmable-logic dialogs share.

inline constexpr int kInputFunctionLabels = 24;
inline constexpr int kBlockInputNames = 6;
inline constexpr int kContactInputNames = 3;

// Labels of the 24 target (user) entries of the programmable outputs, LED 1 first.
extern const char* const g_aszInputFunctionLabel[kInputFunctionLabels];
// Names of the six block inputs (the front-panel controls C1 to C6 of the programmable inputs).
extern const char* const g_aszBlockInputName[kBlockInputNames];
// Names of the three breaker contact inputs.
extern const char* const g_aszContactInputName[kContactInputNames];
