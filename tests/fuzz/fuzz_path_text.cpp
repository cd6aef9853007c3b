// The path text helpers of module ts and the shell's path functions on any
// text: they stay inside their buffers, and their parts put the text back
// together. Input: text, NUL, suffix (for EnsureEndsWith).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fsutil/ts.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Directory, name and extension rebuild the text; only the last "." after
// the last "\" starts an extension.
void CheckPathParts(const std::string& text) {
    const std::string directory = ts::GetPathPart(text, ts::fpPath);
    const std::string name = ts::GetPathPart(text, ts::fpName);
    const std::string extension = ts::GetPathPart(text, ts::fpExtension);
    Check(directory.empty() || directory.back() == '\\');
    Check(name.find('\\') == std::string::npos);
    Check(extension.find_first_of("\\.") == std::string::npos);
    const bool hasExtension = text != directory + name;
    Check(text == directory + name + (hasExtension ? "." + extension : ""));
    Check(ts::GetPathPart(text, ts::fpPath | ts::fpName) == directory + name);
    const std::string whole = ts::GetPathPart(text, ts::fpPath | ts::fpName | ts::fpExtension);
    Check(whole == ((directory + name).empty() ? extension : directory + name + "." + extension));
}

// The root is where the text begins and is its own root; the shell's tests
// agree with it.
void CheckRoot(const std::string& text) {
    const std::string root = ts::GetPathRoot(text);
    Check(StartsWith(text, root));
    Check(ts::GetPathRoot(root) == root);
    const char* c = text.c_str();
    const int drive = api::PathGetDriveNumberA(c);
    Check(drive >= -1 && drive <= 25);
    Check((api::PathIsUNCA(c) != 0) == StartsWith(text, "\\\\"));
    Check(!api::PathIsUNCServerA(c) || api::PathIsUNCA(c));
    Check(!api::PathIsUNCServerShareA(c) || api::PathIsUNCA(c));
    // "\\?\C:\x" and "\\.\C:\x" have no root (the system strips them but
    // reports failure); any other root of a "\\" text begins with it.
    if (api::PathIsUNCA(c)) Check(root.empty() || StartsWith(root, "\\\\"));
    if (drive >= 0 && text.size() > 2 && text[2] == '\\') Check(root == text.substr(0, 3));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string trimmed = ts::TrimNull(input);
    Check(StartsWith(input, trimmed) && trimmed.find('\0') == std::string::npos);
    Check(trimmed.size() == input.size() || input[trimmed.size()] == '\0');

    const std::string text = trimmed;  // C text: no NUL inside
    const std::string suffix = trimmed.size() < input.size() ? input.substr(trimmed.size() + 1) : "";
    CheckPathParts(text);
    CheckRoot(text);
    const std::string ended = ts::EnsureEndsWith(text, suffix);
    Check(EndsWith(ended, suffix) && ts::EnsureEndsWith(ended, suffix) == ended);
    Check(ended == (EndsWith(text, suffix) ? text : text + suffix));
    return 0;
}
