#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Small helpers used across the program: bits of relay words, hexadecimal digits, the relay-password
// character rule and the bit order of logical-input masks. Bit numbers above 31 wrap modulo 32.

// Sets the bit when flag is non-zero, else clears it; returns the new word.
uint32_t SetBit(uint32_t& word, unsigned bit, int flag);
// The same operation under the name the programmable-logic dialogs use.
uint32_t SetLogicBit(uint32_t& word, unsigned bit, int flag);
// As SetBit on a 16-bit word (bits 16 to 31 lie outside it and change nothing).
uint16_t SetBit16(uint16_t& word, unsigned bit, int flag);
// As SetBit; returns the low 16 bits of the new word.
uint16_t SetFlagBit(uint32_t& word, unsigned bit, int flag);
// 1 when the bit is set, else 0.
int TestBit(uint32_t value, unsigned bit);

// 'A'-'F' and 'a'-'f' give 10 to 15; '0'-'9' give 0 to 9; any other character 0.
int ParseHexDigit(char c);

// 1 when every character is a blank, '0'-'9' or 'A'-'Z' (an empty text passes), else 0. Only the form is
// checked here; the relay decides whether the password is right.
int IsValidPasswordText(std::string_view text);

// Converts count 16-bit logical-input masks between the relay's bit order and the order the dialogs show.
// The table of positions T is chosen by the relay type code (below 2, 2 to 5, above 5). Direction non-zero:
// bit j of in[i] sets bit T[j] of out[i] (records to dialog); direction 0: bit T[j] of in[i] sets bit j of
// out[i] (dialog to records). Each out[i] starts at 0; only the low 16 bits of in[i] are read. count is
// clipped to the sizes of both arrays.
void RemapInputMasks(std::span<uint32_t> out, std::span<const uint32_t> in, int count, int relayType, int direction);
