#include "cli/Patterns.h"

#include "cli/SafeText.h"
#include "platform/HostPaths.h"

namespace cli {

namespace {

// "..", and what Windows may read as it once trailing dots and blanks are
// dropped (".. ", "...").
bool GoesUp(std::string_view element) {
    return element.find("..") != std::string_view::npos && element.find_first_not_of(". ") == std::string_view::npos;
}

// "/" and, on Windows, "\": on Linux a PATTERN is a Linux text like FOLDER,
// where "\" is part of a name.
bool SeparatesHostElements(char c) { return c == '/' || c == platform::kHostSeparator; }

template <typename Separates>
std::vector<std::string_view> Elements(std::string_view pattern, Separates separates) {
    std::vector<std::string_view> elements;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= pattern.size(); ++i) {
        if (i < pattern.size() && !separates(pattern[i])) continue;
        elements.push_back(pattern.substr(start, i - start));
        start = i + 1;
    }
    return elements;
}

}  // namespace

std::string PatternPath::FolderText() const {
    std::string text;
    for (const auto& folder : folders) text += folder + "\\";
    return text;
}

PatternPath SplitPattern(std::string_view pattern) {
    PatternPath path;
    // Each element as the system names it, so that a Linux name holding "\"
    // or the layer's stand-in for it names that file and no other.
    std::vector<std::string_view> elements = Elements(pattern, SeparatesHostElements);
    path.name = platform::ToSystemName(elements.back());
    elements.pop_back();
    for (std::string_view element : elements)
        if (!element.empty() && element != ".") path.folders.push_back(platform::ToSystemName(element));
    return path;
}

std::optional<std::string> PatternProblem(std::string_view pattern) {
    const std::string shown = "PATTERN " + Quoted(pattern);
    // An empty name matches nothing, which a search would report as success.
    if (pattern.empty()) return shown + " is empty; give '*' for every file";
    if (pattern.size() >= 2 && platform::IsPathSeparator(pattern[0]) && platform::IsPathSeparator(pattern[1]))
        return shown + " names a share; give the folder as FOLDER";
    if (!pattern.empty() && platform::IsPathSeparator(pattern[0]))
        return shown + " is a whole path; give its folder as FOLDER";
    if (platform::HasDriveSpec(pattern)) return shown + " names a drive; give the folder as FOLDER";
    // Either separator counts here, on every system: a Linux name such as
    // "..\x" is refused rather than risk reading it as a way up.
    const auto elements = Elements(pattern, platform::IsPathSeparator);
    for (std::string_view element : elements)
        if (GoesUp(element)) return shown + " goes up out of FOLDER ('..'); a pattern may only name its subfolders";
    if (elements.back().empty()) return shown + " names no file; end it with '*' for every file there";
    return std::nullopt;
}

}  // namespace cli
