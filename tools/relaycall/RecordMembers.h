#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CMemberPrinter;

// The members of one record object bound to their names, so that relaycall can set them from member=value
// arguments before a call and print them all after it. Array elements are named name[i] (name[i][j] for a
// table); a text member holds its characters up to its terminator.
class CRecordMembers
{
public:
    // 32-bit values: count of them in a row, or rows x columns of them.
    void Int(std::string_view name, int32_t* values, size_t count = 1);
    void Table(std::string_view name, int32_t* values, size_t rows, size_t columns);
    void UInt(std::string_view name, uint32_t* values, size_t count = 1);
    void Float(std::string_view name, float* values, size_t count = 1);
    // count fixed-width text fields of size bytes each, one after another.
    void Text(std::string_view name, char* fields, size_t size, size_t count = 1);
    // 16-bit and 8-bit values, and single characters (a forcing code each), count of them in a row.
    void UInt16(std::string_view name, uint16_t* values, size_t count = 1);
    void Byte(std::string_view name, uint8_t* values, size_t count = 1);
    void Char(std::string_view name, char* values, size_t count = 1);
    // A text field that can be set but is never printed (a secret such as an authentication value).
    void SecretText(std::string_view name, char* field, size_t size);

    // Sets the named members in order. False with a one-line reason for an unknown member or element, a number
    // that does not parse or fit, or a text longer than its field can hold.
    bool Assign(const std::vector<std::pair<std::string, std::string>>& values, std::string& error);
    // Prints every member in the order bound.
    void Print(CMemberPrinter& out) const;

private:
    enum class EKind
    {
        Int,
        UInt,
        Float,
        Text,
        UInt16,
        Byte,
        Char,
        SecretText,
    };
    struct CMember
    {
        std::string m_strName;
        EKind m_eKind;
        void* m_pData;
        size_t m_nRows;    // 0: a single value or text
        size_t m_nColumns; // 0: no second index
        size_t m_nSize;    // text field width
    };

    void* Element(const CMember& member, size_t row, size_t column) const;
    bool Set(const CMember& member, void* element, const std::string& value, std::string& error) const;

    std::vector<CMember> m_members;
};
