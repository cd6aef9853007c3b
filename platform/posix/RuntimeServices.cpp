// POSIX backend: what the portable run time asks of the system (statx for
// lengths, the C library's UTF-8 case table).
#include "platform/RuntimeServices.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <wctype.h>

#include <cerrno>
#include <cstring>

#include "platform/HostPaths.h"
#include "platform/posix/CaseMatch.h"
#include "platform/posix/LongPath.h"

namespace platform {

namespace {

// The UTF-8 locale whose case tables we borrow; null when the system has
// none, and then only ASCII letters fold.
locale_t Utf8Locale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

bool StatOnce(const std::string& host, struct statx& info) {
    const posix::AtPath at(host);
    return at.ok() && statx(at.dir(), at.rest(), 0, STATX_TYPE | STATX_SIZE, &info) == 0;
}

// The facts of a name, its letter case matched when it is missing as typed.
bool StatAnyCase(const std::string& host, struct statx& info) {
    if (StatOnce(host, info)) return true;
    const auto matched = posix::CaseMatchedAfter(host, errno);
    return matched && StatOnce(*matched, info);
}

}  // namespace

Measurement MeasureName(std::string_view name) {
    Measurement out;
    const auto host = ToHostPath(name);
    if (!host) {
        out.error = "path not found";
        return out;
    }
    struct statx info {};
    if (!StatAnyCase(*host, info)) {
        out.error = std::strerror(errno);
        return out;
    }
    out.reached = true;
    out.folder = S_ISDIR(info.stx_mode);
    out.length = static_cast<std::int64_t>(info.stx_size);
    return out;
}

char32_t SystemUpperCase(char32_t c) {
    const locale_t locale = Utf8Locale();
    if (locale == nullptr) return c;
    return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), locale));
}

char32_t SystemLowerCase(char32_t c) {
    const locale_t locale = Utf8Locale();
    if (locale == nullptr) return c;
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), locale));
}

}  // namespace platform
