#include "cli/Formats.h"

#include <charconv>

#include "platform/runtime/CaseFold.h"
#include "platform/runtime/DateText.h"

namespace cli {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

void AppendNumber(std::string& out, std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

bool NeedsCsvQuotes(std::string_view text) {
    for (char c : text)  // not find_first_of: that calls memchr once per byte
        if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
    return false;
}

void AppendCsvField(std::string& out, std::string_view text) {
    if (!NeedsCsvQuotes(text)) return AppendUtf8Replacing(out, text);
    std::string clean;
    AppendUtf8Replacing(clean, text);
    out += '"';
    for (char c : clean) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void AppendJsonEscape(std::string& out, unsigned char c) {
    switch (c) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

// "key":"text", and "key_base64":"..." after it when text is not UTF-8.
void AppendJsonName(std::string& out, std::string_view key, std::string_view text) {
    out += '"';
    out += key;
    out += "\":";
    AppendJsonString(out, text);
    if (IsValidUtf8(text)) return;
    out += ",\"";
    out += key;
    out += "_base64\":\"";
    AppendBase64(out, text);
    out += '"';
}

// The five columns between separators; names go through appendName.
template <typename AppendName>
void AppendDelimited(std::string& out, const Row& row, char separator, std::string_view lineEnd,
                     AppendName appendName) {
    appendName(out, row.name);
    out += separator;
    appendName(out, row.folder);
    out += separator;
    if (row.known) AppendNumber(out, row.size);
    out += separator;
    if (row.known) rt::AppendDateIsoText(out, row.modified);
    out += separator;
    if (row.known && row.createdGiven) rt::AppendDateIsoText(out, row.created);
    out += lineEnd;
}

// Calls piece() with each valid UTF-8 sequence of text in turn, and with
// U+FFFD for each byte that starts none.
template <typename Piece>
void ForEachUtf8Piece(std::string_view text, Piece&& piece) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const bool valid = rt::NextCodePoint(text, pos) < rt::kInvalidByteBase;
        piece(valid ? text.substr(start, pos - start) : kReplacement);
    }
}

}  // namespace

void AppendTsvHeader(std::string& out) { out += "Filename\tFilePath\tFileSize\tLast Updated\tCreated\n"; }

void AppendTsv(std::string& out, const Row& row) {
    AppendDelimited(out, row, '\t', "\n", [](std::string& text, std::string_view name) { text += name; });
}

void AppendCsvHeader(std::string& out) { out += "Filename,FilePath,FileSize,Last Updated,Created\r\n"; }

void AppendCsv(std::string& out, const Row& row) { AppendDelimited(out, row, ',', "\r\n", AppendCsvField); }

void AppendJson(std::string& out, const Row& row) {
    out += '{';
    AppendJsonName(out, "name", row.name);
    out += ',';
    AppendJsonName(out, "folder", row.folder);
    if (!row.known) {
        out += ",\"size\":null,\"modified\":null,\"created\":null}\n";
        return;
    }
    out += ",\"size\":";
    AppendNumber(out, row.size);
    out += ",\"modified\":\"";
    rt::AppendDateIsoText(out, row.modified);
    if (!row.createdGiven) {
        out += "\",\"created\":null}\n";
        return;
    }
    out += "\",\"created\":\"";
    rt::AppendDateIsoText(out, row.created);
    out += "\"}\n";
}

void AppendNull(std::string& out, std::string_view fullName) {
    out += fullName;
    out += '\0';
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();)
        if (rt::NextCodePoint(text, pos) >= rt::kInvalidByteBase) return false;
    return true;
}

void AppendUtf8Replacing(std::string& out, std::string_view text) {
    ForEachUtf8Piece(text, [&](std::string_view piece) { out += piece; });
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    ForEachUtf8Piece(text, [&](std::string_view piece) {
        const auto c = static_cast<unsigned char>(piece[0]);
        if (piece.size() == 1 && (c < 0x20 || c == '"' || c == '\\'))
            AppendJsonEscape(out, c);
        else
            out += piece;
    });
    out += '"';
}

void AppendBase64(std::string& out, std::string_view bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::size_t pos = 0;
    for (; pos + 3 <= bytes.size(); pos += 3) {
        const unsigned group = static_cast<unsigned char>(bytes[pos]) << 16 |
                               static_cast<unsigned char>(bytes[pos + 1]) << 8 |
                               static_cast<unsigned char>(bytes[pos + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) out += kDigits[(group >> shift) & 0x3F];
    }
    const std::size_t rest = bytes.size() - pos;
    if (rest == 0) return;
    unsigned group = static_cast<unsigned char>(bytes[pos]) << 16;
    if (rest == 2) group |= static_cast<unsigned char>(bytes[pos + 1]) << 8;
    out += kDigits[(group >> 18) & 0x3F];
    out += kDigits[(group >> 12) & 0x3F];
    out += rest == 2 ? kDigits[(group >> 6) & 0x3F] : '=';
    out += '=';
}

}  // namespace cli
