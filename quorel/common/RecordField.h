#pragma once

#include <cstddef>
#include <cstring>
#include <string>

// A fixed-width text field of a relay record up to its terminator, never past the field.
template <size_t N> std::string RecordFieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}
