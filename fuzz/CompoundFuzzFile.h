#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A settings file made from a well-formed one and the input: the streams of a file the program saved, some of them
// replaced by fuzzed bytes, cut, or left out, and fuzzed streams under other names, written as a compound file. So
// the fuzzer reaches the readers of the streams rather than stopping at the container.
using CStreamMap = std::map<std::string, std::vector<uint8_t>>;

// The streams of the compound file at path; empty when it cannot be read.
CStreamMap ReadStreams(const std::string& path);
// Writes the template's streams, changed as data says, as a compound file at path. False when it cannot be written.
bool WriteFuzzedStreams(const CStreamMap& streams, FuzzedDataProvider& data, const std::string& path);
