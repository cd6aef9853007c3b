// <regex> for our own code. GCC 12 at -O1 (the sanitizer build) takes members
// of <regex>'s own automaton states for uninitialized; that warning must not
// fail a build with warnings as errors.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
