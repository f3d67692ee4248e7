# Writes a C++ source holding the bytes of a data file, given back by one function as a std::string_view.
# Run by the build with -DINPUT=<data file> -DOUTPUT=<source> -DFUNCTION=<function name>.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// Made by the build from ${name}: edit that file instead.
#include <string_view>

std::string_view ${FUNCTION}()
{
    static const unsigned char kBytes[] = {${bytes}0};
    return {reinterpret_cast<const char*>(kBytes), sizeof kBytes - 1};
}
")
