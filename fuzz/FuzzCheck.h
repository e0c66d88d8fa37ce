#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A property of a fuzz target that did not hold: says which and stops, so
// that libFuzzer keeps the input and the replay test fails.
[[noreturn]] inline void propertyFailed(const std::string &what)
{
    std::fprintf(stderr, "property failed: %s\n", what.c_str());
    std::abort();
}

inline void expect(bool holds, const std::string &what)
{
    if (!holds)
        propertyFailed(what);
}
