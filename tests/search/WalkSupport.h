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
        sizes.push_back(file.Facts() ? file.Facts()->size : -1);
        peakDescriptors = std::max(peakDescriptors, testsupport::OpenDescriptorCount());
        return files.size() < stopAfter;
    }
    void CannotRead(std::string_view folder, const std::string& problem) override {
        failures.push_back(std::string(folder) + ": " + problem);
    }

    std::vector<std::string> files;
    std::vector<std::int64_t> sizes;
    std::vector<std::string> failures;
    std::size_t stopAfter = SIZE_MAX;
    int peakDescriptors = 0;
};

inline search::SearchEnd Search(const std::string& spec, Recorder& recorder, bool followLinks = false,
                         bool factsAhead = false) {
    return search::SearchTree(spec, {true, followLinks, factsAhead}, recorder);
}

}  // namespace walktest
