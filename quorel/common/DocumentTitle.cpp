/*
 * Supplies document titles; a path loses only its last extension, so "a.b.txt" gives "a.b".
 */
#include "DocumentTitle.h"

#include <filesystem>

std::string DocumentTitle(const std::string& title)
{
    return title.empty() ? std::string("Untitled") : title;
}

std::string TitleOfPath(const std::string& path)
{
    return std::filesystem::path(path).stem().string();
}
