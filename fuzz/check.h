#pragma once

// A broken property ends the run at once with a message saying what broke; libFuzzer then
// keeps the input that did it. Unlike assert(), it stays on in every build type.

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, ...)                                                                 \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "\nbroken property: %s\n  at %s:%d\n  ", #condition, __FILE__,    \
                         __LINE__);                                                                \
            std::fprintf(stderr, __VA_ARGS__);                                                     \
            std::fprintf(stderr, "\n");                                                            \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
