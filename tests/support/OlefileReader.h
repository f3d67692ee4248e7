#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Debian's python3-olefile as an independent reader of the compound files we write.

// True when the system's python3 is there to run it (tests skip themselves otherwise).
bool HasIndependentReader();

// The root class id (key "clsid") and every stream (key: its storage path joined with '/'; value: its content in
// lower-case hex) as python3-olefile sees the file, which must be free of every structural defect it knows of.
// Failures are reported as test failures (an empty map).
std::map<std::string, std::string> ListWithOlefile(const std::string& path);

// Bytes as lower-case hex, as ListWithOlefile shows stream contents.
std::string Hex(const std::vector<uint8_t>& bytes);
