#pragma once

#include <string>

class CMemberPrinter;
struct CCallOptions;

// relaycall's calls of exports that move a file between the relay and a path: the path comes as path=FILE,
// the only value they take; no password. Nothing is printed but the result.

// int (const char* path)
int CallWithPath(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
// int (const char* path, const char* unused): the second text is passed empty.
int CallWithPathAndText(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error);
