#include "fileclasses/FileAddress.h"

#include <algorithm>

#include "platform/HostPaths.h"
#include "platform/Process.h"
#include "platform/runtime/CaseFold.h"

namespace search {

namespace {

bool EqualFolded(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return rt::FoldAscii(x) == rt::FoldAscii(y); });
}

// Host names are compared without regard to case (RFC 4343).
bool IsThisComputer(std::string_view host) {
    if (host.empty() || EqualFolded(host, "localhost")) return true;
    const std::string own = platform::ComputerName();
    return !own.empty() && EqualFolded(host, own);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char upper = rt::FoldAscii(c);
    return upper >= 'A' && upper <= 'F' ? upper - 'A' + 10 : -1;
}

// "%20" and the like as the bytes they stand for; a "%" that starts no
// such pair stays as it is.
std::string PercentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low < 0) {
            out += text[i];
            continue;
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// No name holds a NUL; Windows names hold no control character either.
bool HoldsBadCharacter(std::string_view path) {
    constexpr unsigned char last = platform::kHostSeparator == '\\' ? 0x1F : 0x00;
    return std::any_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) <= last; });
}

// "/C:/x" of an address is "C:\x" on a system with drives.
std::string AsSystemPath(std::string path) {
    if (platform::kHostSeparator != '\\') return path;
    if (path.size() >= 3 && path[0] == '/' && platform::HasDriveSpec(std::string_view(path).substr(1)))
        path.erase(0, 1);
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

}  // namespace

bool IsFileAddress(std::string_view text) { return text.size() >= 5 && EqualFolded(text.substr(0, 5), "file:"); }

FolderAddress PathOfFileAddress(std::string_view address) {
    using Problem = FolderAddress::Problem;
    std::string_view rest = address.substr(5);  // after "file:"
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        if (!IsThisComputer(rest.substr(0, slash))) return {{}, Problem::AnotherComputer};
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    if (rest.empty()) return {{}, Problem::NoPath};
    std::string path = PercentDecoded(rest);
    if (HoldsBadCharacter(path)) return {{}, Problem::BadCharacter};
    return {AsSystemPath(std::move(path)), Problem::None};
}

std::string AddressProblemText(FolderAddress::Problem problem) {
    switch (problem) {
        case FolderAddress::Problem::AnotherComputer:
            return "the address names another computer; only this computer's folders can be searched";
        case FolderAddress::Problem::BadCharacter:
            return "the address holds a character that no folder's name can hold (such as %00)";
        default: return {};
    }
}

}  // namespace search
