// Answers that both backends give as the system does, checked on Linux and
// under Wine alike: the full name in OpenFile's record, and "." and ".."
// at the end of a search path.
#include <gtest/gtest.h>

#include <string>

#include "platform/mAPIConstants.h"
#include "platform/HostPaths.h"
#include "tests/support/TempTree.h"

using testsupport::TempTree;

namespace {

class SystemAnswers : public ::testing::Test {
protected:
    void SetUp() override { tree.MapDrive('X'); }
    void TearDown() override { platform::ResetMappings(); }

    TempTree tree{"Top/f.txt", "Top/Sub/g.txt"};
};

std::string FirstFound(const std::string& spec) {
    api::WIN32_FIND_DATAA record{};
    const api::HANDLE handle = api::FindFirstFileA(spec.c_str(), &record);
    if (handle == api::INVALID_HANDLE_VALUE) return "(none)";
    api::FindClose(handle);
    return record.cFileName;
}

TEST_F(SystemAnswers, DotsEndingASearchPathNameTheFolderItselfOrTheOneAbove) {
    EXPECT_EQ(FirstFound(R"(X:\Top\Sub\.)"), "Sub");
    EXPECT_EQ(FirstFound(R"(X:\Top\Sub\..)"), "Top");
    EXPECT_EQ(FirstFound(R"(X:\Top\Sub\*)"), ".");
}

TEST_F(SystemAnswers, OpenFileRecordsTheFullNameEvenWhenItFails) {
    struct Row {
        std::string name, recorded;
        bool opens;
    };
    const std::string longFolder(140, 'L');
    tree.Add("Top/" + longFolder + "/h.txt");
    const Row rows[] = {
        {R"(X:\Top\f.txt)", R"(X:\Top\f.txt)", true},
        {R"(X:\Top\Sub\..\f.txt)", R"(X:\Top\f.txt)", true},
        {"X:/Top/./f.txt", R"(X:\Top\f.txt)", true},
        {R"(X:\Top\missing.txt)", R"(X:\Top\missing.txt)", false},
        // Cut to the field of 128 bytes, its NUL included.
        {"X:\\Top\\" + longFolder + "\\h.txt", ("X:\\Top\\" + longFolder).substr(0, 127), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        api::OFSTRUCT record{};
        const api::HFILE file = api::OpenFile(row.name.c_str(), &record, api::OF_READ);
        EXPECT_EQ(file != api::HFILE_ERROR, row.opens);
        EXPECT_EQ(std::string(record.szPathName), row.recorded);
        EXPECT_EQ(record.nErrCode, row.opens ? 0 : 2);  // 2: the file was not found
        if (file != api::HFILE_ERROR) api::CloseHandle(file);
    }
}

}  // namespace
