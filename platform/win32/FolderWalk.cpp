// Win32 backend: the one-pass walk by full names. A folder is its text; the
// system lists it with FindFirstFileA and gives a file's facts by handle.
#include "platform/FolderWalk.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/HostPaths.h"
#include "platform/ListingEnd.h"
#include "platform/ReparseTag.h"
#include "platform/Wildcard.h"
#include "platform/win32/LongPath.h"
#include "platform/runtime/CaseFold.h"
#include "platform/win32/System.h"

namespace platform {

namespace {

// The folder's text, ending where a name can follow ("", "X:", "C:\a\").
std::string& Text(std::intptr_t handle) { return *reinterpret_cast<std::string*>(handle); }

// In UTF-8 whatever the active code page: the words go out with our names.
std::string ErrorText(DWORD error) {
    wchar_t text[512] = {};
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                                        sizeof text / sizeof text[0], nullptr);
    std::string out = win32::Narrow(std::wstring_view(text, length));
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == '.')) out.pop_back();
    return out.empty() ? "error " + std::to_string(error) : out;
}

// Only a reparse point costs the look at its tag; a placeholder is no link.
bool IsLink(const std::string& name, std::uint32_t attributes) {
    if ((attributes & api::FILE_ATTRIBUTE_REPARSE_POINT) == 0) return false;
    api::WIN32_FIND_DATAA record{};
    const api::HANDLE find = api::FindFirstFileA(name.c_str(), &record);
    if (find == api::INVALID_HANDLE_VALUE) return true;
    api::FindClose(find);
    return platform::IsLinkEntry(record.dwFileAttributes, record.dwReserved0);
}

// The layer's find functions for ReadListing.
class LayerFind {
public:
    using Record = api::WIN32_FIND_DATAA;
    explicit LayerFind(const std::string& search) : search_(search) {}
    bool First(Record& record) {
        handle_ = api::FindFirstFileA(search_.c_str(), &record);
        return handle_ != api::INVALID_HANDLE_VALUE;
    }
    bool Next(Record& record) { return api::FindNextFileA(handle_, &record) != api::FALSE; }
    std::uint32_t LastError() {
        error_ = GetLastError();
        return error_;
    }
    void Close() { api::FindClose(handle_); }
    DWORD Error() const { return error_; }

private:
    const std::string& search_;
    api::HANDLE handle_ = api::INVALID_HANDLE_VALUE;
    DWORD error_ = 0;
};

// Calls take(record) for each entry the layer lists for the search text;
// the error when the folder could not be read to its end, else 0 (none
// matching is no failure).
template <typename Take>
DWORD ForEachEntry(const std::string& search, Take take) {
    LayerFind find(search);
    return platform::ReadListing(find, take) ? 0 : find.Error();
}

// The stored name of the folder's entry that is `name` exactly, else of
// the first equal to it ignoring case; nothing when none is. The listing
// decides, never the system's reading of the name as a pattern (with its
// wildcards and its trailing dots and blanks dropped).
std::optional<std::string> StoredName(const std::string& folder, std::string_view name) {
    const std::string wanted = rt::FoldText(name);
    std::optional<std::string> exact;
    std::optional<std::string> caseBlind;
    const DWORD error = ForEachEntry(folder + "*", [&](const api::WIN32_FIND_DATAA& entry) {
        const std::string_view stored(entry.cFileName);
        if (stored == name) exact.emplace(stored);
        if (!caseBlind && !IsDotEntry(stored) && rt::FoldText(stored) == wanted) caseBlind.emplace(stored);
    });
    if (exact) return exact;
    if (!caseBlind) SetLastError(error != 0 ? error : ERROR_PATH_NOT_FOUND);
    return caseBlind;
}

// What the entry at `path` is, asked of a handle that does not follow a
// reparse point at its end (FILE_FLAG_OPEN_REPARSE_POINT; a folder opens
// only with FILE_FLAG_BACKUP_SEMANTICS); nothing when it does not open.
std::optional<OpenedEntry> OpenedAs(const std::string& path) {
    const auto system = win32::ToSystemName(path);
    if (!system) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return std::nullopt;
    }
    const ::HANDLE entry = CreateFileW(win32::ExtendedPath(*system).c_str(), FILE_READ_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (entry == reinterpret_cast<::HANDLE>(api::INVALID_HANDLE_VALUE)) return std::nullopt;
    ::FILE_ATTRIBUTE_TAG_INFO info{};
    const bool ok = GetFileInformationByHandleEx(entry, FileAttributeTagInfo, &info, sizeof info);
    const DWORD error = GetLastError();
    ::CloseHandle(entry);
    if (!ok) {
        SetLastError(error);
        return std::nullopt;
    }
    return OpenedEntryOf(info.FileAttributes, info.ReparseTag);
}

// Whether the system lists the folder (the right to list it is checked
// only then); SetLastError says why not.
bool Listable(const std::string& folder) {
    api::WIN32_FIND_DATAA record{};
    const api::HANDLE find = api::FindFirstFileA((folder + "*").c_str(), &record);
    if (find != api::INVALID_HANDLE_VALUE) {
        api::FindClose(find);
        return true;
    }
    return platform::NothingMatched(GetLastError());
}

std::optional<std::string> FinalPathName(::HANDLE folder, DWORD volumeForm) {
    std::wstring final(32768, L'\0');
    const DWORD length =
        GetFinalPathNameByHandleW(folder, final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED | volumeForm);
    if (length == 0 || length >= final.size()) return std::nullopt;
    final.resize(length);
    return win32::Narrow(final);
}

// The first folder a volume is mounted on ("D:\mnt\data\"), if any.
std::string MountedFolder(const std::string& guidPath) {
    const auto end = guidPath.find("}\\");
    if (end == std::string::npos) return {};
    const std::wstring volume = win32::Widen(guidPath.substr(0, end + 2));
    std::wstring names(1024, L'\0');
    DWORD length = 0;
    if (!GetVolumePathNamesForVolumeNameW(volume.c_str(), names.data(), static_cast<DWORD>(names.size()), &length))
        return {};
    return win32::Narrow(names.c_str());  // the first of the list
}

// The final path of an open folder, links resolved, as a text the layer opens
// again. VOLUME_NAME_DOS fails for a volume without a drive letter; such a
// volume is named by the folder it is mounted on, else by its GUID form.
std::optional<std::string> FinalPath(::HANDLE folder) {
    if (auto dos = FinalPathName(folder, VOLUME_NAME_DOS)) return win32::WithoutExtendedPrefix(std::move(*dos));
    auto guid = FinalPathName(folder, VOLUME_NAME_GUID);
    if (!guid) return std::nullopt;
    return win32::OnMountedFolder(*guid, MountedFolder(*guid));
}

}  // namespace

// Names go to the system, which matches them by its own rule; skip
// patterns are matched here, on names as stored, as on every system.
struct WalkFolder::Pattern::Prepared {
    std::vector<std::string> names;
    std::vector<WildcardPattern> skipFolders;

    bool Skipped(const api::WIN32_FIND_DATAA& entry) const {
        if ((entry.dwFileAttributes & api::FILE_ATTRIBUTE_DIRECTORY) == 0) return false;
        const std::string_view name(entry.cFileName);
        return std::any_of(skipFolders.begin(), skipFolders.end(),
                           [name](const WildcardPattern& skip) { return skip.Matches(name); });
    }
};

WalkFolder::Pattern::Pattern(std::string_view text)
    : prepared_(std::make_unique<Prepared>(Prepared{{std::string(text)}, {}})) {}

WalkFolder::Pattern::Pattern(const std::vector<std::string>& names, const std::vector<std::string>& skipFolders)
    : prepared_(std::make_unique<Prepared>(Prepared{names, {}})) {
    for (const auto& text : skipFolders) prepared_->skipFolders.emplace_back(text, WildcardPattern::Rule::AsStored);
}

WalkFolder::Pattern::~Pattern() = default;

void WalkFolder::Close() {
    if (handle_ >= 0) delete &Text(handle_);
    handle_ = -1;
}

WalkFolder WalkFolder::Failed() {
    WalkFolder folder;
    const DWORD error = GetLastError();
    folder.error_ = std::error_code(static_cast<int>(error), std::system_category());
    folder.problem_ = ErrorText(error);
    return folder;
}

WalkFolder WalkFolder::Open(std::string_view folderText) {
    std::string text(folderText);
    const bool bare = !text.empty() && !IsPathSeparator(text.back()) && !(text.size() == 2 && HasDriveSpec(text));
    if (bare) text += '\\';
    // "." names the folder itself; a "\\?\" text takes no such element.
    const bool extended = text.rfind("\\\\?\\", 0) == 0;
    const std::uint32_t attributes = api::GetFileAttributesA((extended ? text : text + ".").c_str());
    if (attributes == api::INVALID_FILE_ATTRIBUTES) {
        // "a.mp3\." is missing to the system, but the file is there: no folder.
        const DWORD error = GetLastError();
        std::string name = text;
        while (name.size() > 1 && IsPathSeparator(name.back())) name.pop_back();
        const std::uint32_t plain = api::GetFileAttributesA(name.c_str());
        const bool file = plain != api::INVALID_FILE_ATTRIBUTES && (plain & api::FILE_ATTRIBUTE_DIRECTORY) == 0;
        SetLastError(file ? ERROR_DIRECTORY : error);
        return Failed();
    }
    if ((attributes & api::FILE_ATTRIBUTE_DIRECTORY) == 0) {
        SetLastError(ERROR_DIRECTORY);
        return Failed();
    }
    // A folder's attributes show without the right to list it.
    if (!Listable(text)) return Failed();
    return WalkFolder(reinterpret_cast<std::intptr_t>(new std::string(std::move(text))));
}

// The backend keeps names: the handle that checked the entry is closed
// again, and the folder is listed by the stored name it was checked under.
WalkFolder WalkFolder::OpenBelow(std::string_view name, bool followLinks) const {
    const auto stored = StoredName(Text(handle_), name);
    if (!stored) return Failed();
    const std::string child = Text(handle_) + *stored;
    const auto entry = OpenedAs(child);
    if (!entry) return Failed();
    if (*entry == OpenedEntry::Link && !followLinks) {
        SetLastError(ERROR_DIRECTORY);
        WalkFolder folder = Failed();
        folder.link_ = true;
        return folder;
    }
    if (*entry == OpenedEntry::NotFolder) {
        SetLastError(ERROR_DIRECTORY);
        return Failed();
    }
    if (!Listable(child + '\\')) return Failed();
    return WalkFolder(reinterpret_cast<std::intptr_t>(new std::string(child + '\\')));
}

WalkFolder::Failure WalkFolder::Why() const {
    if (link_) return Failure::Link;
    switch (error_.value()) {
        case 0: return Failure::None;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return Failure::Missing;
        case ERROR_DIRECTORY: return Failure::NotFolder;
        default: return Failure::Unreadable;
    }
}

WalkFolder WalkFolder::OpenChild(std::string_view name, bool viaLink) const {
    const std::string child = Text(handle_) + std::string(name);
    const std::uint32_t attributes = api::GetFileAttributesA(child.c_str());
    if (attributes == api::INVALID_FILE_ATTRIBUTES) return Failed();
    // A folder that has become a link since the listing is refused, not followed.
    const bool refused = (attributes & api::FILE_ATTRIBUTE_DIRECTORY) == 0 || (!viaLink && IsLink(child, attributes));
    if (refused) {
        SetLastError(ERROR_DIRECTORY);
        return Failed();
    }
    return WalkFolder(reinterpret_cast<std::intptr_t>(new std::string(child + '\\')));
}

WalkFolder WalkFolder::Reopen(const WalkFolder&, std::string_view folderText, const FolderIdentity& identity) {
    WalkFolder byText = Open(folderText);
    if (byText.IsOpen() && byText.Identity() != identity) {
        SetLastError(ERROR_PATH_NOT_FOUND);  // the folder was replaced while the walk was below it
        return Failed();
    }
    return byText;
}

WalkFolder WalkFolder::OpenParent() const {
    // The final path of the folder, links resolved, then one element up.
    const std::string& text = Text(handle_);
    const auto name = win32::ToSystemName(text.empty() ? std::string_view(".") : std::string_view(text));
    if (!name) return Failed();
    const ::HANDLE folder = CreateFileW(win32::ExtendedPath(name->text).c_str(), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == reinterpret_cast<::HANDLE>(api::INVALID_HANDLE_VALUE)) return Failed();
    const auto path = FinalPath(folder);
    ::CloseHandle(folder);
    if (!path) return Failed();
    const auto parent = win32::ParentFolderText(*path);
    if (!parent) {
        SetLastError(ERROR_PATH_NOT_FOUND);  // a root: nothing above it
        return Failed();
    }
    return Open(*parent);
}

bool WalkFolder::List(const Pattern& pattern, bool listDots, bool withFolders, FolderListing& out) {
    const std::size_t from = out.Size();
    const std::string& folder = Text(handle_);
    const Pattern::Prepared& prepared = *pattern.prepared_;
    // Each pattern as the system matches it alone; a name two of them match is listed once.
    std::unordered_set<std::string> matched;
    const bool remember = withFolders || prepared.names.size() > 1;
    DWORD listError = 0;
    for (const auto& text : prepared.names) {
        // An empty pattern matches nothing; the system would take the folder's own text for it.
        if (text.empty()) continue;
        const DWORD error = ForEachEntry(folder + text, [&](const api::WIN32_FIND_DATAA& entry) {
            const std::string_view name(entry.cFileName);
            if (IsDotEntry(name) ? !listDots : withFolders && prepared.Skipped(entry)) return;
            if (remember && !matched.emplace(name).second) return;
            out.Append(name, entry.dwFileAttributes, true, entry.dwReserved0);
        });
        if (listError == 0) listError = error;
    }
    // The other folders, unmarked, for the walk to go down into.
    const DWORD foldersError = !withFolders ? 0 : ForEachEntry(folder + "*", [&](const api::WIN32_FIND_DATAA& entry) {
        const std::string_view name(entry.cFileName);
        const bool folderEntry = (entry.dwFileAttributes & api::FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (!folderEntry || IsDotEntry(name) || prepared.Skipped(entry)) return;
        if (matched.count(std::string(name)) != 0) return;
        out.Append(name, entry.dwFileAttributes, false, entry.dwReserved0);
    });
    out.Sort(from);
    const DWORD error = listError != 0 ? listError : foldersError;
    if (error == 0) return true;
    error_ = std::error_code(static_cast<int>(error), std::system_category());
    problem_ = ErrorText(error);
    return false;
}

// A row's facts by attributes-only access, as OpenFile gets them (no share
// mode met, nothing read, links followed, folders refused), without asking
// the volume for its serial number, which no row shows.
std::optional<FileFacts> WalkFolder::Facts(std::string_view name) const {
    const auto system = win32::ToSystemName(Text(handle_) + std::string(name));
    if (!system) return std::nullopt;
    const ::HANDLE file = CreateFileW(win32::ExtendedPath(*system).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0,
                                      nullptr);
    if (file == reinterpret_cast<::HANDLE>(api::INVALID_HANDLE_VALUE)) return std::nullopt;
    ::FILE_BASIC_INFO times{};
    ::FILE_STANDARD_INFO standard{};
    const bool ok = GetFileInformationByHandleEx(file, FileBasicInfo, &times, sizeof times) &&
                    GetFileInformationByHandleEx(file, FileStandardInfo, &standard, sizeof standard);
    ::CloseHandle(file);
    if (!ok) return std::nullopt;
    const auto fileTime = [](const LARGE_INTEGER& value) {
        return api::FILETIME{static_cast<DWORD>(value.LowPart), static_cast<DWORD>(value.HighPart)};
    };
    const api::FILETIME created = fileTime(times.CreationTime);
    return FileFacts{standard.EndOfFile.QuadPart, created, fileTime(times.LastWriteTime), CreationTimeGiven(created)};
}

// A folder here is a name, not a handle.
std::size_t WalkFolder::HandleLimit() { return SIZE_MAX; }

// The walk keeps the text it went by.
std::optional<std::string> WalkFolder::RealText() const { return std::nullopt; }

std::optional<FolderIdentity> WalkFolder::Identity() const {
    if (handle_ < 0) return std::nullopt;
    const std::string& text = Text(handle_);
    return IdentifyFolder(text.empty() ? std::string_view(".") : std::string_view(text));
}

}  // namespace platform
