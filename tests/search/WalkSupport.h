// What the tests of the one-pass search share: a recorder of its reports.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fileclasses/SearchWalk.h"
#include "tests/support/TempTree.h"

namespace walktest {

// Records what the search reports; stops after `stopAfter` files.
class Recorder : public search::SearchEvents {
public:
    bool Found(const search::FoundFile& file) override {
        files.push_back(std::string(file.folder) + std::string(file.name));
        order.push_back(files.back());
        sizes.push_back(file.Facts() ? file.Facts()->size : -1);
        peakDescriptors = std::max(peakDescriptors, testsupport::OpenDescriptorCount());
        return files.size() < stopAfter;
    }
    void CannotRead(std::string_view folder, const std::string& problem) override {
        failures.push_back(std::string(folder) + ": " + problem);
        order.push_back(failures.back());
    }

    std::vector<std::string> files;
    std::vector<std::int64_t> sizes;
    std::vector<std::string> failures;
    std::vector<std::string> order;  // files and failures as reported
    std::size_t stopAfter = SIZE_MAX;
    int peakDescriptors = 0;
};

// `helpers` fixes the number of helpers, which then also list folders ahead.
inline search::SearchEnd Search(const std::string& spec, Recorder& recorder, bool followLinks = false,
                                bool factsAhead = false, std::size_t helpers = 0) {
    return search::SearchTree(spec, {true, followLinks, factsAhead, helpers}, recorder);
}

}  // namespace walktest
