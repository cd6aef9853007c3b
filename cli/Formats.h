// The rows of tarnwick-find in each output format. Each function appends to
// a buffer, so that a listing of a million rows makes no allocation per row.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/DateValue.h"

namespace cli {

// One file as the window's grid shows it, with host names.
struct Row {
    std::string_view name;
    std::string_view folder;  // ends with "/"
    std::int64_t size = 0;
    rt::Date modified = 0;
    rt::Date created = 0;
    // False when nothing could be learnt about the file (it vanished, or it
    // is a link to nothing): size and dates are then empty, or null in JSON.
    bool known = true;
    // False when the file system keeps no creation time: that date alone is
    // then empty, or null in JSON; none is made up.
    bool createdGiven = true;
};

// Tab-separated, names byte for byte; a header only when asked for.
void AppendTsvHeader(std::string& out);
void AppendTsv(std::string& out, const Row& row);

// RFC 4180: CRLF line ends, fields quoted when they hold a comma, quote, CR
// or LF, quotes doubled; bytes that are not UTF-8 become U+FFFD.
void AppendCsvHeader(std::string& out);
void AppendCsv(std::string& out, const Row& row);

// JSON Lines: one object per file, always valid JSON (see AppendJsonString).
void AppendJson(std::string& out, const Row& row);

// The full name ended by NUL, for xargs -0.
void AppendNull(std::string& out, std::string_view fullName);

// ---- Pieces, exposed for tests -------------------------------------------------

// Valid UTF-8: no stray continuation bytes, overlong forms, surrogates or
// values beyond U+10FFFF.
bool IsValidUtf8(std::string_view text);
// The text with every byte that starts no valid sequence replaced by U+FFFD.
void AppendUtf8Replacing(std::string& out, std::string_view text);
// A JSON string literal (quotes included): control characters escaped,
// bytes that are not UTF-8 replaced by U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);
void AppendBase64(std::string& out, std::string_view bytes);

}  // namespace cli
