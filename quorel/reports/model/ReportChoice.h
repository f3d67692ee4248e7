#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A choice list's text for a stored index; an index outside the list (not expected from the relay or the
// editor) shows "----" and the stored code stays as it is.
template <size_t N> const std::string& ReportChoiceText(const std::string (&choices)[N], int32_t nIndex)
{
    static const std::string kReportOutOfList = "----";
    return nIndex >= 0 && static_cast<size_t>(nIndex) < N ? choices[nIndex] : kReportOutOfList;
}
