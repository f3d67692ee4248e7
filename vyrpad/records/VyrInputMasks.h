#pragma once

#include <cstdint>

namespace vyr
{
// Directions of RemapVyrInputMasks.
enum EInputMaskDirection : int
{
    kProgramToRelay = 0, // out bit i is set when in bit table[i] is set
    kRelayToProgram = 1, // out bit table[i] is set when in bit i is set
};

// Converts count 32-bit programmable-input masks between the relay's bit order and the order the program shows.
// The table holds 9 entries (5, 6, 7, 1, 8, 2, 3, 4, 0) for model code 0 or below, 16 (the same, then 9 to 15)
// above; bits beyond the table are dropped. Every output mask starts at 0; direction kRelayToProgram (1) maps in bit
// i to out bit table[i] (the relay's order to the program's), any other direction the reverse. Nothing happens for
// a count below 1 or null masks.
void RemapVyrInputMasks(uint32_t* pOut, const uint32_t* pIn, int count, int modelCode, int direction);
} // namespace vyr
