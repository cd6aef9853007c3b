#include "controls/qt/SettingsPropertyBag.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <optional>

#include "controls/ControlError.h"

namespace controls {

namespace {

struct ToQt {
    QVariant operator()(std::monostate) const { return {}; }
    QVariant operator()(bool truth) const { return truth; }
    QVariant operator()(std::int64_t number) const { return QVariant::fromValue<qlonglong>(number); }
    QVariant operator()(std::uint64_t number) const { return QVariant::fromValue<qulonglong>(number); }
    QVariant operator()(double number) const { return number; }
    QVariant operator()(const std::string& text) const { return QString::fromStdString(text); }
};

// What the store's file gave: its text, or why it is not used.
struct StoreText {
    QByteArray text;
    std::string problem;
};

std::string TooLarge() { return "it is larger than 1 MiB: taken as corrupt"; }

std::string CannotRead() { return std::string("it cannot be read: ") + std::strerror(errno); }

// Why an opened file may not be read as a store, or "" when it may.
std::string KindProblem(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return "it is a folder";
    if (!S_ISREG(info.st_mode)) return "it is no regular file";
    if (info.st_size > SettingsPropertyBag::kLargestFile) return TooLarge();
    return {};
}

// An open regular file's text, read until its end or past kLargestFile
// bytes (by at most one chunk): the file may have grown since its facts.
StoreText ReadCapped(int fd) {
    StoreText out;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t part = read(fd, chunk, sizeof chunk);
        if (part == 0) return out;
        if (part < 0 && errno == EINTR) continue;
        if (part < 0) return {{}, CannotRead()};
        out.text.append(chunk, part);
        if (out.text.size() > SettingsPropertyBag::kLargestFile) return {{}, TooLarge()};
    }
}

// The store's text, its name looked up once: a path-only descriptor (a
// FIFO without a writer would block an open, a device could act on it),
// its facts, and only a regular file opened for reading through that
// descriptor, without blocking, and read no further than past kLargestFile.
// What is read is the file that was checked, whatever the name leads to by
// then. A missing file is a new, empty store.
StoreText ReadStore(const QString& path) {
    const int pathFd = open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC);
    if (pathFd < 0) return {{}, errno == ENOENT ? std::string() : CannotRead()};
    struct stat info {};
    std::string problem = fstat(pathFd, &info) == 0 ? KindProblem(info) : CannotRead();
    int fd = -1;
    if (problem.empty()) {
        fd = open(("/proc/self/fd/" + std::to_string(pathFd)).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) problem = CannotRead();
    }
    close(pathFd);
    if (fd < 0) return {{}, problem};
    StoreText read = fstat(fd, &info) == 0 ? StoreText{{}, KindProblem(info)} : StoreText{{}, CannotRead()};
    if (read.problem.empty()) read = ReadCapped(fd);
    close(fd);
    return read;
}

}  // namespace

// Qt's settings over a private copy of INI text: Qt reads and writes INI
// only through a file, and this one nobody else can swap.
class SettingsPropertyBag::IniCopy {
public:
    explicit IniCopy(const QByteArray& text) {
        QFile file(folder_.filePath("store.ini"));
        ok_ = folder_.isValid() && file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
        file.close();
        settings_ = std::make_unique<QSettings>(file.fileName(), QSettings::IniFormat);
    }
    bool Ok() const { return ok_; }
    QSettings& Settings() { return *settings_; }
    // The text Qt wrote for the settings; nothing when it could not.
    std::optional<QByteArray> Text() {
        settings_->sync();
        QFile file(settings_->fileName());
        if (settings_->status() != QSettings::NoError || !file.open(QIODevice::ReadOnly)) return std::nullopt;
        return file.readAll();
    }

private:
    QTemporaryDir folder_;
    std::unique_ptr<QSettings> settings_;
    bool ok_ = false;
};

namespace {

// Replaces the file's text as Qt's own store does: a new file renamed over
// the old, which is never read or opened.
bool Save(const QString& path, const QByteArray& text) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

}  // namespace

Variant FromQVariant(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool();
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
            return std::int64_t{value.toLongLong()};
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            return std::uint64_t{value.toULongLong()};
        case QMetaType::Float:
        case QMetaType::Double:
            return value.toDouble();
        case QMetaType::QString:
        case QMetaType::QByteArray:
            return value.toString().toStdString();
        default:
            return std::monostate{};
    }
}

QVariant ToQVariant(const Variant& value) { return std::visit(ToQt{}, value); }

SettingsPropertyBag::SettingsPropertyBag(const QString& fileName, const QString& group)
    : fileName_(fileName), group_(group) {
    const StoreText read = ReadStore(fileName);
    if (read.problem.empty()) copy_ = std::make_unique<IniCopy>(read.text);
    problem_ = read.problem;
    if (problem_.empty() && !copy_->Ok()) problem_ = "no private copy could be made";
    if (!problem_.empty()) {
        copy_.reset();
        problem_ = "the settings file " + fileName.toStdString() + " is not used (" + problem_ + "): defaults apply";
    }
}

SettingsPropertyBag::~SettingsPropertyBag() = default;
SettingsPropertyBag::SettingsPropertyBag(SettingsPropertyBag&&) noexcept = default;
SettingsPropertyBag& SettingsPropertyBag::operator=(SettingsPropertyBag&&) noexcept = default;

Variant SettingsPropertyBag::ReadProperty(const std::string& key, const Variant& defaultValue) {
    const QVariant stored = copy_ ? copy_->Settings().value(Key(key)) : QVariant();
    return stored.isValid() ? FromQVariant(stored) : defaultValue;
}

// The change goes into the file's text as it is now, read by the same rule
// as at the start, so that what others wrote meanwhile is kept; a file that
// is no longer one to read is not written over.
void SettingsPropertyBag::WriteProperty(const std::string& key, const Variant& value, const Variant& defaultValue) {
    if (!copy_) throw ControlError(ErrorKind::StoreFailed, problem_);
    const StoreText now = ReadStore(fileName_);
    if (!now.problem.empty())
        throw ControlError(ErrorKind::StoreFailed, "the settings file " + fileName_.toStdString() +
                                                       " is not written (" + now.problem + ")");
    auto copy = std::make_unique<IniCopy>(now.text);
    if (value == defaultValue)
        copy->Settings().remove(Key(key));
    else
        copy->Settings().setValue(Key(key), ToQVariant(value));
    const auto text = copy->Ok() ? copy->Text() : std::nullopt;
    if (!text || !Save(fileName_, *text))
        throw ControlError(ErrorKind::StoreFailed, "cannot write the settings file " + fileName_.toStdString());
    copy_ = std::move(copy);
}

}  // namespace controls
