#pragma once

#include <string>

// The buttons of the "User Definable Registers" page of both families: one a register, 40001 to 40032, in four
// columns of eight.
namespace UserRegisterButtons
{
constexpr int kRegisters = 32;

// The button of register k (0 to 31): 40001 to 40017 every second id from 2925, 40018 to 40028 every second id
// from 2958, 40029 to 40032 2979 to 2982; -1 outside.
int ButtonOf(int nRegister);
// The register (0 to 31) whose button is nControl, or -1.
int RegisterOfButton(int nControl);
// "Register 40001" to "Register 40032": the button's text.
std::string ButtonText(int nRegister);
} // namespace UserRegisterButtons
