#pragma once

// A broken property ends the run at once with a message saying what broke; libFuzzer then
// keeps the input that did it. Unlike assert(), it stays on in every build type.

#include <cstdio>
#include <cstdlib>

// Ends the run: `what` broke; the rest is a printf-style message with the details.
#define FUZZ_FAIL(what, ...)                                                                       \
    do {                                                                                           \
        std::fprintf(stderr, "\nbroken property: %s\n  at %s:%d\n  ", what, __FILE__, __LINE__);   \
        std::fprintf(stderr, __VA_ARGS__);                                                         \
        std::fprintf(stderr, "\n");                                                                \
        std::abort();                                                                              \
    } while (false)

#define FUZZ_CHECK(condition, ...)                                                                 \
    do {                                                                                           \
        if (!(condition))                                                                          \
            FUZZ_FAIL(#condition, __VA_ARGS__);                                                    \
    } while (false)
