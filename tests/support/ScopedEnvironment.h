#pragma once

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Sets (or, with nullptr, unsets) environment variables for a scope and puts the old values back.
class CScopedEnvironment
{
public:
    CScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const auto& [name, value] : values)
        {
            const char* old = std::getenv(name);
            m_old.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            value ? ::setenv(name, value, 1) : ::unsetenv(name);
        }
    }
    ~CScopedEnvironment()
    {
        for (auto it = m_old.rbegin(); it != m_old.rend(); ++it)
            it->second ? ::setenv(it->first.c_str(), it->second->c_str(), 1) : ::unsetenv(it->first.c_str());
    }
    CScopedEnvironment(const CScopedEnvironment&) = delete;
    CScopedEnvironment& operator=(const CScopedEnvironment&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_old;
};

// A runtime folder that refuses every new file, to root as to any user: private to the process (mode 0500, its
// own), so it is taken as the runtime folder, but no file can be created in it. Each process sees its own.
constexpr const char* kUnwritableRuntimeFolder = "/proc/self/fd";
