#include "ui/GridExport.h"

#include <filesystem>
#include <system_error>

#include "platform/HostPaths.h"
#include "platform/runtime/DateText.h"

namespace ui {

namespace {

bool KeptInUrl(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

void AppendField(std::string& out, std::string_view text) {
    if (text.find_first_of("\t\r\n\"") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

// Windows gives the full name itself; the host path of a mapped drive is a
// system path there.
std::string HostPathOf(const std::string& windowsName) {
#ifdef _WIN32
    return platform::DisplayPath(platform::FullPathText(windowsName));
#else
    const std::string host = platform::DisplayPath(windowsName);
    if (host.starts_with('/')) return host;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(host, error);
    return error ? host : absolute.string();
#endif
}

std::string_view HostFolderOf(std::string_view hostPath) { return hostPath.substr(0, hostPath.rfind(platform::kHostSeparator) + 1); }

std::string FileUrl(std::string_view hostPath) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (char c : hostPath) {
        const auto byte = static_cast<unsigned char>(c);
        if (KeptInUrl(byte)) {
            url += c;
            continue;
        }
        url += '%';
        url += kHex[byte >> 4];
        url += kHex[byte & 0xF];
    }
    return url;
}

std::string UriList(const std::vector<ExportRow>& rows) {
    std::string out;
    for (const ExportRow& row : rows) out += FileUrl(row.hostPath) + "\r\n";
    return out;
}

std::string CopiedFilesList(const std::vector<ExportRow>& rows) {
    std::string out = "copy";
    for (const ExportRow& row : rows) out += "\n" + FileUrl(row.hostPath);
    return out;
}

std::string PathLines(const std::vector<ExportRow>& rows, std::string_view lineEnd) {
    std::string out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) out += lineEnd;
        out += rows[i].hostPath;
    }
    return out;
}

std::string TableText(const std::vector<std::string>& headers, const std::vector<ExportRow>& rows,
                      std::string_view lineEnd) {
    std::string out;
    for (std::size_t i = 0; i < headers.size(); ++i) {
        if (i > 0) out += '\t';
        AppendField(out, headers[i]);
    }
    out += lineEnd;
    for (const ExportRow& row : rows) {
        const std::string_view folder = HostFolderOf(row.hostPath);
        AppendField(out, std::string_view(row.hostPath).substr(folder.size()));
        out += '\t';
        AppendField(out, folder);
        out += '\t' + std::to_string(row.size) + '\t';
        rt::AppendDateIsoText(out, row.modified);
        out += '\t';
        rt::AppendDateIsoText(out, row.created);
        out += lineEnd;
    }
    return out;
}

}  // namespace ui
