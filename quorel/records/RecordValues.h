#pragma once

#include "platform/Archive.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

// Runs of values through an archive, in index order.
template <class T, size_t N> void StoreValues(CArchive& ar, const T (&values)[N])
{
    for (const T& value : values)
        ar << value;
}

// Reads into the array as the values arrive; records read into a scratch copy and assign it when the whole
// stream has been read, so that a short stream leaves them as they were.
template <class T, size_t N> void ReadValues(CArchive& ar, T (&values)[N])
{
    for (T& value : values)
        ar >> value;
}

// One body for both directions: stores the value into a storing archive, loads it from a loading one. Records
// whose layout has conditions run their members through these once, so that storing and loading cannot
// disagree on the layout.
template <class T> void ExchangeValue(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}
template <class T, size_t N> void ExchangeValues(CArchive& ar, T (&values)[N])
{
    for (T& value : values)
        ExchangeValue(ar, value);
}
// A fixed-width text field (CArchive::WriteFixedText, ReadFixedText).
inline void ExchangeFixedText(CArchive& ar, char* field, size_t width)
{
    if (ar.IsStoring())
        ar.WriteFixedText(field, width);
    else
        ar.ReadFixedText(field, width);
}
template <size_t N> void ExchangeFixedText(CArchive& ar, char (&field)[N])
{
    ExchangeFixedText(ar, field, N);
}

// Sets a fixed-width text field to text, cut to width - 1 characters, and zeros behind it.
inline void SetFixedText(char* field, size_t width, std::string_view text)
{
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min(text.size(), width - 1));
}
template <size_t N> void SetFixedText(char (&field)[N], std::string_view text)
{
    SetFixedText(field, N, text);
}
