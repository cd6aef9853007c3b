// Path text helpers of module ts. Only "\" separates path elements here.
#include <vector>

#include "fsutil/ts.h"

namespace ts {

std::string TrimNull(const std::string& text) {
    const auto nul = text.find('\0');
    return nul == std::string::npos ? text : text.substr(0, nul);
}

std::string GetPathPart(const std::string& text, std::int32_t flags) {
    const auto dot = text.rfind('.');
    const auto slash = text.rfind('\\');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);

    const std::string_view all(text);
    const std::string_view directory = all.substr(0, nameStart);
    const std::string_view base = hasExtension ? all.substr(nameStart, dot - nameStart) : all.substr(nameStart);
    const std::string_view extension = hasExtension ? all.substr(dot + 1) : std::string_view();

    std::string result;
    if (flags & fpPath) result += directory;
    if (flags & fpName) result += base;
    if (flags & fpExtension) {
        // The "." depends on what precedes it, not on the extension: "b" comes
        // back as "b." under fpName + fpExtension.
        if (!result.empty()) result += '.';
        result += extension;
    }
    return result;
}

std::string GetPathRoot(const std::string& text) {
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    if (!api::PathStripToRootA(buffer.data())) return {};
    return TrimNull(std::string(buffer.data(), text.size()));
}

std::string EnsureEndsWith(const std::string& text, const std::string& suffix) {
    const bool endsWith =
        text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
    return endsWith ? text : text + suffix;
}

}  // namespace ts
