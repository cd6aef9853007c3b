// What the search tests share: a progress sink that records its course and
// can be told to fail, and the names a collection holds.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fileclasses/colFiles.h"

namespace searchtest {

class RecordingSink : public IProgressSink {
public:
    enum class Mode {
        Accepting,
        Throwing,  // every member fails
        Refusing,  // like a progress bar: a Value above Max fails
    };

    explicit RecordingSink(Mode mode = Mode::Accepting) : mode_(mode) {}

    void Min(double value) override {
        Fail();
        log.push_back("Min " + Text(value));
    }
    double Value() override {
        Fail();
        return value_;
    }
    void Value(double value) override {
        Fail();
        if (mode_ == Mode::Refusing && value > max_) throw std::out_of_range("above Max");
        value_ = value;
        log.push_back("Value " + Text(value));
    }
    void Max(double value) override {
        Fail();
        max_ = value;
        log.push_back("Max " + Text(value));
        if (onMax) onMax();
    }
    void Refresh() override {
        Fail();
        log.push_back("Refresh");
        if (onRefresh) onRefresh();
    }

    std::vector<std::string> log;
    std::function<void()> onRefresh;
    std::function<void()> onMax;  // a folder was just listed: the search may be paused here

private:
    void Fail() const {
        if (mode_ == Mode::Throwing) throw 42;  // not even a std::exception
    }
    static std::string Text(double value) { return std::to_string(static_cast<long long>(value)); }

    Mode mode_;
    double value_ = 0;
    double max_ = 0;
};

// The full names in collection order.
inline std::vector<std::string> Names(const colFiles& files) {
    std::vector<std::string> names;
    for (const auto& file : files) names.push_back(file->sFilename());
    return names;
}

// Names relative to drive X, with "/" for "\", for short expectations.
inline std::vector<std::string> Relative(const colFiles& files) {
    std::vector<std::string> out;
    for (std::string name : Names(files)) {
        if (name.rfind("X:\\", 0) == 0) name.erase(0, 3);
        for (char& c : name)
            if (c == '\\') c = '/';
        out.push_back(name);
    }
    return out;
}

inline std::vector<std::string> Search(const std::string& spec, bool recursive = true, IProgressSink* pb = nullptr) {
    colFiles files;
    files.LoadFiles(spec, recursive, pb);
    return Relative(files);
}

}  // namespace searchtest
