// A settings file in a temporary folder, removed afterwards, and the
// front end's property store over it under the group "frame1".
#pragma once

#include <string>

#ifdef _WIN32
#include "controls/win32/ProfilePropertyBag.h"
#include "platform/win32/System.h"
#else
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "controls/qt/SettingsPropertyBag.h"
#endif

namespace frametest {

#ifdef _WIN32
class StoreFile {
public:
    StoreFile() {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        folder_ = std::string(temp) + "tarnwick-frame-" + std::to_string(GetCurrentProcessId()) + "-" +
                  std::to_string(++made_);
        CreateDirectoryA(folder_.c_str(), nullptr);
        path_ = folder_ + "\\frame.ini";
    }
    ~StoreFile() {
        DeleteFileA(path_.c_str());
        RemoveDirectoryA(path_.c_str());
        RemoveDirectoryA(folder_.c_str());
    }
    controls::ProfilePropertyBag Bag() { return controls::ProfilePropertyBag(path_, "frame1"); }
    void Put(const std::string& key, const std::string& text) {
        WritePrivateProfileStringA("frame1", key.c_str(), text.c_str(), path_.c_str());
    }
    bool Has(const std::string& key) {
        char text[16];
        GetPrivateProfileStringA("frame1", key.c_str(), "\x01", text, sizeof text, path_.c_str());
        return std::string(text) != "\x01";
    }
    // A folder where the file should be: the settings cannot be written.
    bool MakeUnwritable() { return CreateDirectoryA(path_.c_str(), nullptr) != 0; }

private:
    static inline int made_ = 0;
    std::string folder_, path_;
};
#else
class StoreFile {
public:
    controls::SettingsPropertyBag Bag() { return controls::SettingsPropertyBag(path_, "frame1"); }
    void Put(const std::string& key, const std::string& text) {
        QSettings settings(path_, QSettings::IniFormat);
        settings.setValue("frame1/" + QString::fromStdString(key), QString::fromStdString(text));
    }
    bool Has(const std::string& key) {
        return QSettings(path_, QSettings::IniFormat).contains("frame1/" + QString::fromStdString(key));
    }
    bool MakeUnwritable() { return QDir(dir_.path()).mkdir("frame.ini"); }
    std::string Path() const { return path_.toStdString(); }

private:
    QTemporaryDir dir_;
    QString path_ = dir_.filePath("frame.ini");
};
#endif

}  // namespace frametest
