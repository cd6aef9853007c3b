// The CSV and JSON Lines rows read back by strict parsers written here: the
// same fields come out, names with bytes that are not UTF-8 as U+FFFD (and,
// in JSON, whole again from their base64 copy). Input: name, NUL, folder,
// NUL, then size and the two dates as raw numbers.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Formats.h"
#include "platform/runtime/CaseFold.h"
#include "platform/runtime/DateText.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// ---- RFC 4180 ---------------------------------------------------------------

// One record ending in CRLF, which must be the whole text.
std::vector<std::string> ParseCsvRecord(std::string_view text) {
    std::vector<std::string> fields(1);
    std::size_t i = 0;
    for (;;) {
        std::string& field = fields.back();
        if (i < text.size() && text[i] == '"') {
            for (++i;; ++i) {
                Check(i < text.size());
                if (text[i] != '"') {
                    field += text[i];
                } else if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    break;
                }
            }
            ++i;
        } else {
            for (; i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '"' && text[i] != '\n'; ++i)
                field += text[i];
        }
        Check(i < text.size());
        if (text[i] == ',') {
            fields.emplace_back();
            ++i;
            continue;
        }
        Check(text.substr(i) == "\r\n");
        return fields;
    }
}

// ---- JSON -------------------------------------------------------------------

class Json {
public:
    explicit Json(std::string_view text) : text_(text) {}

    // One object of strings and integers.
    std::map<std::string, std::string> Object() {
        std::map<std::string, std::string> members;
        Expect('{');
        do {
            std::string key = String();
            Expect(':');
            Check(members.count(key) == 0);
            members[key] = Peek() == '"' ? String() : Integer();
        } while (Accept(','));
        Expect('}');
        return members;
    }

    bool AtEnd() const { return at_ == text_.size(); }

private:
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    bool Accept(char c) {
        if (Peek() != c || AtEnd()) return false;
        ++at_;
        return true;
    }
    void Expect(char c) { Check(Accept(c)); }

    std::string Integer() {
        const std::size_t start = at_;
        Accept('-');
        Check(Peek() >= '0' && Peek() <= '9');
        while (Peek() >= '0' && Peek() <= '9') ++at_;
        return std::string(text_.substr(start, at_ - start));
    }

    unsigned Hex4() {
        unsigned value = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = Peek();
            Check(std::isxdigit(static_cast<unsigned char>(c)) != 0);
            value = value * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
            ++at_;
        }
        return value;
    }

    char32_t Escape() {
        static constexpr std::string_view kFrom = "\"\\/bfnrt", kTo = "\"\\/\b\f\n\r\t";
        const char c = Peek();
        ++at_;
        if (c != 'u') {
            const auto k = kFrom.find(c);
            Check(c != '\0' && k != std::string_view::npos);
            return static_cast<unsigned char>(kTo[k]);
        }
        const unsigned unit = Hex4();
        if (unit < 0xD800 || unit > 0xDFFF) return unit;
        Check(unit < 0xDC00 && Accept('\\') && Accept('u'));  // a high surrogate, then a low one
        const unsigned low = Hex4();
        Check(low >= 0xDC00 && low <= 0xDFFF);
        return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }

    // Raw bytes in a string must be valid UTF-8 and no control characters.
    std::string String() {
        Expect('"');
        std::string out;
        while (!Accept('"')) {
            Check(!AtEnd() && static_cast<unsigned char>(Peek()) >= 0x20);
            if (Accept('\\'))
                rt::AppendUtf8(out, Escape());
            else
                out += text_[at_++];
        }
        Check(cli::IsValidUtf8(out));
        return out;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

std::string Base64Decode(std::string_view text) {
    static constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Check(text.size() % 4 == 0);
    std::string out;
    unsigned group = 0;
    int bits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '=') {
            Check(i + 2 >= text.size());
            continue;
        }
        const auto digit = kDigits.find(text[i]);
        Check(digit != std::string_view::npos);
        group = group << 6 | static_cast<unsigned>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((group >> bits) & 0xFF);
        }
    }
    return out;
}

std::string Replaced(std::string_view text) {
    std::string out;
    cli::AppendUtf8Replacing(out, text);
    return out;
}

void CheckCsv(const cli::Row& row) {
    std::string out;
    cli::AppendCsv(out, row);
    const auto fields = ParseCsvRecord(out);
    Check(fields.size() == 5);
    Check(fields[0] == Replaced(row.name) && fields[1] == Replaced(row.folder));
    Check(fields[2] == std::to_string(row.size));
    Check(fields[3] == rt::DateToIsoText(row.modified) && fields[4] == rt::DateToIsoText(row.created));
}

void CheckJsonName(std::map<std::string, std::string>& members, const std::string& key, std::string_view text) {
    Check(members[key] == Replaced(text));
    const bool valid = cli::IsValidUtf8(text);
    Check(members.count(key + "_base64") == (valid ? 0u : 1u));
    if (!valid) Check(Base64Decode(members[key + "_base64"]) == text);
}

void CheckJson(const cli::Row& row) {
    std::string out;
    cli::AppendJson(out, row);
    Check(!out.empty() && out.back() == '\n' && out.find('\n') == out.size() - 1);
    Json json(std::string_view(out).substr(0, out.size() - 1));
    auto members = json.Object();
    Check(json.AtEnd());
    CheckJsonName(members, "name", row.name);
    CheckJsonName(members, "folder", row.folder);
    Check(members["size"] == std::to_string(row.size));
    Check(members["modified"] == rt::DateToIsoText(row.modified));
    Check(members["created"] == rt::DateToIsoText(row.created));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto first = input.find('\0');
    const auto second = first == std::string_view::npos ? first : input.find('\0', first + 1);
    if (second == std::string_view::npos) return -1;
    cli::Row row;
    row.name = input.substr(0, first);
    row.folder = input.substr(first + 1, second - first - 1);
    char numbers[24] = {};
    const std::string_view rest = input.substr(second + 1);
    std::memcpy(numbers, rest.data(), rest.size() < sizeof numbers ? rest.size() : sizeof numbers);
    std::memcpy(&row.size, numbers, 8);
    std::memcpy(&row.modified, numbers + 8, 8);
    std::memcpy(&row.created, numbers + 16, 8);
    CheckCsv(row);
    CheckJson(row);
    return 0;
}
