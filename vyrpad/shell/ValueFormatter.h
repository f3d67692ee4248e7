#pragma once

#include <cstdint>
#include <string>

namespace vyr
{
// Formats a pointed-to long or float with one of a few fixed formats; the history detail pages keep arrays
// of them, each pointing at one field of a record.
class CValueFormatter
{
public:
    enum EKind
    {
        kLong = 0,
        kFloat = 1,
    };
    static constexpr int kFormats = 5;

    // Kind and format number; both value pointers null, the text empty.
    explicit CValueFormatter(int formatNumber = 0, int kind = kLong);

    // Kind 0: the pointed long with long format number n (" %ld ", then empty formats); kind 1: the pointed
    // float, widened to double, with float format n (" %.1f", " %.2f", then empty formats). An empty format,
    // a format number outside 0 to 4 or a null pointer gives an empty text. Any other kind returns the last
    // text unchanged. The text is kept and returned.
    const std::string& Format();

    int32_t m_nKind;
    std::string m_strText;
    int32_t m_nFormatNumber;
    const int32_t* m_plValue = nullptr;
    const float* m_pfValue = nullptr;
};
} // namespace vyr
