// The host-path mapping on any text, and on host paths written as Windows
// text and mapped back: the same path comes out. Names map one to one: a
// host name shown as text comes back as that name, and a text that names a
// host name is the text that name is shown as. Input: any bytes, read as a
// Windows path text, as a host path and as a name element both ways.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HostPaths.h"

namespace {

constexpr std::string_view kMusic = "/srv/music";

void Check(bool condition) {
    if (!condition) std::abort();
}

void SetUpMappings() {
    static const bool done = [] {
        platform::MapDrive('D', std::string(kMusic));
        platform::RegisterShare("Server", "Share", "/mnt/share", false);
        return true;
    }();
    (void)done;
}

// The elements of a host path; empty ones ("//") are the same path.
std::vector<std::string_view> Elements(std::string_view host) {
    std::vector<std::string_view> out;
    while (!host.empty()) {
        const auto slash = host.find('/');
        if (slash != 0) out.push_back(host.substr(0, slash));
        host = slash == std::string_view::npos ? std::string_view() : host.substr(slash + 1);
    }
    return out;
}

std::string Join(char separator, const std::vector<std::string_view>& elements, std::size_t from,
                 bool systemNames) {
    std::string out;
    for (std::size_t i = from; i < elements.size(); ++i) {
        out += separator;
        out += systemNames ? platform::ToSystemName(elements[i]) : std::string(elements[i]);
    }
    return out;
}

// The Windows text of an absolute host path: on D: below its folder, on Z:
// elsewhere.
std::string WindowsText(const std::vector<std::string_view>& elements) {
    const bool onMusic = elements.size() >= 2 && elements[0] == "srv" && elements[1] == "music";
    return onMusic ? "D:" + Join('\\', elements, 2, true) : "Z:" + Join('\\', elements, 0, true) + (elements.empty() ? "\\" : "");
}

void CheckShareName(std::string_view text) {
    const auto name = platform::SplitShareName(text);
    if (!name) return;
    Check(text.size() == 3 + name->server.size() + name->share.size() + name->rest.size());
    Check(text.substr(2, name->server.size()) == name->server && text.ends_with(name->rest));
    for (char c : std::string(name->server) + std::string(name->share)) Check(!platform::IsPathSeparator(c));
    Check(name->rest.empty() || platform::IsPathSeparator(name->rest.front()));
}

void CheckRoundTrip(std::string_view host) {
    if (host.find('\0') != std::string_view::npos) return;
    const auto elements = Elements(host);
    const std::string expected = elements.empty() ? "/" : Join('/', elements, 0, false);
    const std::string text = WindowsText(elements);
    const auto back = platform::ToHostPath(text);
    Check(back.has_value() && *back == expected);
    if (!elements.empty()) {
        const auto viaShare = platform::ToHostPath("\\\\SERVER\\share" + Join('\\', elements, 0, true));
        Check(viaShare.has_value() && *viaShare == "/mnt/share" + expected);
    }
}

// Every host name element (no "/") has one text, and comes back from it;
// every text without separators names at most one host name, and is the
// text that name is shown as.
void CheckNamesBothWays(std::string_view input) {
    if (input.find('\0') != std::string_view::npos) return;
    if (input.find('/') == std::string_view::npos) {
        const std::string shown = platform::ToSystemName(input);
        Check(shown.find('\\') == std::string::npos);
        Check(platform::ToHostName(shown) == std::string(input));
    }
    if (input.find('/') == std::string_view::npos && input.find('\\') == std::string_view::npos)
        if (const auto host = platform::ToHostName(input)) Check(platform::ToSystemName(*host) == input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetUpMappings();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    (void)platform::ToHostPath(input);
    CheckShareName(input);
    CheckRoundTrip(input);
    CheckNamesBothWays(input);
    return 0;
}
