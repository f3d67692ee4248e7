#pragma once

#include "platform/Archive.h"

#include <cstddef>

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
