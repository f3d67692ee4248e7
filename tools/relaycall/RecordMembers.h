#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class CMemberPrinter;

// How many characters a text given on the command line holds, read as UTF-8: the bytes that begin a character.
// A message that speaks of characters counts them so, not the bytes ("é" is one character of two bytes).
size_t CharacterCount(std::string_view text);

// One row of a record's member table, inside a binding function whose member table is m: the record's member
// named once, its kind and extent taken from its type.
#define RECORD_MEMBER(record, member) m.Member(#member, (record).member)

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

    // A member whose kind and extent its type gives: a 32-bit, 16-bit or 8-bit value or a float, a row of them,
    // a table of 32-bit values, a text field or a row of text fields.
    template <class T> void Member(std::string_view name, T& member)
    {
        using E = std::remove_all_extents_t<T>;
        if constexpr (std::rank_v<T> == 2 && std::is_same_v<E, char>)
            Text(name, member[0], std::extent_v<T, 1>, std::extent_v<T, 0>);
        else if constexpr (std::rank_v<T> == 2 && std::is_same_v<E, int32_t>)
            Table(name, member[0], std::extent_v<T, 0>, std::extent_v<T, 1>);
        else if constexpr (std::rank_v<T> == 1 && std::is_same_v<E, char>)
            Text(name, member, sizeof member);
        else if constexpr (std::rank_v<T> <= 1)
        {
            constexpr size_t count = std::rank_v<T> == 1 ? std::extent_v<T> : 1;
            E* values = nullptr;
            if constexpr (std::rank_v<T> == 1)
                values = member;
            else
                values = &member;
            if constexpr (std::is_same_v<E, int32_t>)
                Int(name, values, count);
            else if constexpr (std::is_same_v<E, uint32_t>)
                UInt(name, values, count);
            else if constexpr (std::is_same_v<E, float>)
                Float(name, values, count);
            else if constexpr (std::is_same_v<E, uint16_t>)
                UInt16(name, values, count);
            else if constexpr (std::is_same_v<E, uint8_t>)
                Byte(name, values, count);
            else
                static_assert(sizeof(E) == 0, "no member kind for this type");
        }
        else
            static_assert(sizeof(E) == 0, "no member kind for this type");
    }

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
    // Sets one element of member from value; name is the element as the argument named it, for the message.
    bool Set(const CMember& member, const std::string& name, void* element, const std::string& value,
             std::string& error) const;

    std::vector<CMember> m_members;
};
