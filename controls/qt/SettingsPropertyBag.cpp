#include "controls/qt/SettingsPropertyBag.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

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

// Why the file at `path` may not be read as a store, or "" when it may or
// does not exist. Looked at by path alone (O_PATH), so that nothing there
// is opened: a FIFO without a writer would block, a device could act.
std::string FileProblem(const QString& path) {
    const int fd = open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC);
    if (fd < 0) return {};  // missing: a new store; unreadable: Qt says so on writing
    struct stat info {};
    const bool known = fstat(fd, &info) == 0;
    close(fd);
    if (!known) return {};
    if (S_ISDIR(info.st_mode)) return "it is a folder";
    if (!S_ISREG(info.st_mode)) return "it is no regular file";
    if (info.st_size > SettingsPropertyBag::kLargestFile) return "it is larger than 1 MiB: taken as corrupt";
    return {};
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
    : fileName_(fileName), group_(group), problem_(FileProblem(fileName)) {
    if (!problem_.empty())
        problem_ = "the settings file " + fileName.toStdString() + " is not used (" + problem_ + "): defaults apply";
    else
        settings_ = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
}

Variant SettingsPropertyBag::ReadProperty(const std::string& key, const Variant& defaultValue) {
    const QVariant stored = settings_ ? settings_->value(Key(key)) : QVariant();
    return stored.isValid() ? FromQVariant(stored) : defaultValue;
}

void SettingsPropertyBag::WriteProperty(const std::string& key, const Variant& value, const Variant& defaultValue) {
    if (!settings_) throw ControlError(ErrorKind::StoreFailed, problem_);
    if (value == defaultValue)
        settings_->remove(Key(key));
    else
        settings_->setValue(Key(key), ToQVariant(value));
    settings_->sync();
    if (settings_->status() != QSettings::NoError)
        throw ControlError(ErrorKind::StoreFailed, "cannot write the settings file " + fileName_.toStdString());
}

}  // namespace controls
