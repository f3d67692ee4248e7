#pragma once

#include "tools/relaysim/RelaySim.h"

#include <gtest/gtest.h>

#include <string>

// The two protocol libraries, each with the family of relay it speaks to: the exports both offer are tested on
// each against a relay of its family.
struct CLibraryRow
{
    const char* m_pszName;
    ELinkFamily m_eFamily;
};
inline constexpr CLibraryRow kLibraries[] = {{"KzrProtocol", ELinkFamily::Kzr}, {"VyrProtocol", ELinkFamily::Vyr}};

// A parameterised test's name for its row: the library's name.
inline std::string LibraryRowName(const ::testing::TestParamInfo<CLibraryRow>& info)
{
    return info.param.m_pszName;
}
