// The collection's search over small trees of every kind it meets (empty
// folders, dot names, folders the pattern matches, links, a folder that
// vanishes before it is read): the whole course of the progress sink, nested
// folders included, and the items, as one line per case. The course is what
// a progress bar shows; it must not change with the walk beneath it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fileclasses/colFiles.h"
#include "tests/search/SearchSupport.h"
#include "tests/support/TempTree.h"

namespace fs = std::filesystem;
using searchtest::RecordingSink;
using searchtest::Relative;
using testsupport::TempTree;

namespace {

// The sink's calls, then the items, in short: "[3" for a folder begun
// (Min 0, Value 0, Max 3), "5" for Value 5 and its Refresh, any other call
// as it stands; "[2 [1 1 2|E2/b.mp3,a.mp3".
std::string Short(const std::vector<std::string>& log) {
    std::string line;
    for (std::size_t i = 0; i < log.size(); ++i) {
        std::string call = log[i];
        if (call == "Min 0" && i + 2 < log.size() && log[i + 1] == "Value 0" && log[i + 2].rfind("Max ", 0) == 0) {
            call = "[" + log[i + 2].substr(4);
            i += 2;
        } else if (call.rfind("Value ", 0) == 0 && i + 1 < log.size() && log[i + 1] == "Refresh") {
            call = call.substr(6);
            ++i;
        }
        line += (line.empty() ? "" : " ") + call;
    }
    return line;
}

std::string Course(const std::string& spec, bool recursive, RecordingSink& sink) {
    colFiles files;
    files.LoadFiles(spec, recursive, &sink);
    std::string line = Short(sink.log) + "|";
    const auto items = Relative(files);
    for (std::size_t i = 0; i < items.size(); ++i) line += (i == 0 ? "" : ",") + items[i];
    return line;
}

struct Case {
    const char* what;
    std::vector<std::string> tree;
    std::string spec;
    bool recursive;
    std::string expected;
};

void Check(const Case& c, const std::function<void(TempTree&, RecordingSink&)>& prepare = {}) {
    TempTree tree(c.tree);
    tree.MapDrive('X');
    RecordingSink sink;
    if (prepare) prepare(tree, sink);
    EXPECT_EQ(Course(c.spec, c.recursive, sink), c.expected) << c.what;
}

TEST(LoadFilesCourse, PlainTrees) {
    const std::vector<Case> cases{
        {"empty folders", {"E1/", "E2/E3/", "a.mp3", "E2/b.mp3"}, "X:\\*.mp3", true, "[2 [1 [2 [1 1 2|E2/b.mp3,a.mp3"},
        {"dot names, and * matching . and ..", {"a", ".hid", "S/.x", "S/y", "S/T/"}, "X:\\*", true,
         "[4 [6 [3 1 2 3 4 5 6 7 8 9 10|S/.x,S/y,.hid,a"},
        {"only dot names", {"a", ".hid", "S/.x", "S/y", "S/T/"}, "X:\\.*", true, "[2 [4 [3 1 2 3 4 5 6|S/.x,.hid"},
        {"a subfolder with its dots", {"S/a", "S/T/b"}, "X:\\S\\*.*", true, "[5 [4 1 2 3 4 5 6 7|S/T/b,S/a"},
        {"the pattern matches folders", {"mp3.mp3/in.mp3", "S.mp3/x", "f.mp3", "g.txt"}, "X:\\*.mp3", true,
         "[4 [2 1 [1 1 2 3|mp3.mp3/in.mp3,f.mp3"},
        {"a name without wildcards", {"a.mp3", "S/A.MP3", "S/T/a.mp3"}, "X:\\a.mp3", true,
         "[2 [2 [2 1 2 3|S/T/a.mp3,S/A.MP3,a.mp3"},
        {"one folder only", {"a.mp3", "S/b.mp3"}, "X:\\*.mp3", false, "[2 1|a.mp3"},
        {"missing folder", {"a.mp3"}, "X:\\missing\\*.mp3", true, "[1|"},
    };
    for (const Case& c : cases) Check(c);
}

TEST(LoadFilesCourse, Links) {
    Check({"links to folders and files", {"A/a.mp3", "B/b.mp3", "c.mp3"}, "X:\\*.mp3", true,
     "[4 [2 1 [2 1 2 3 4|A/a.mp3,B/b.mp3,c.mp3,dl.mp3,fl.mp3"},
          [](TempTree& tree, RecordingSink&) {
              fs::create_directory_symlink("../B", tree.path("A/toB"));
              fs::create_directory_symlink("..", tree.path("B/up"));
              fs::create_directory_symlink(".", tree.path("self"));
              fs::create_symlink("A/a.mp3", tree.path("fl.mp3"));
              fs::create_symlink("nothing", tree.path("dl.mp3"));
          });
}

TEST(LoadFilesCourse, FolderVanishingBeforeItIsRead) {
    Check({"B removed after A's file", {"A/a.mp3", "B/b.mp3", "C/c.mp3"}, "X:\\*.mp3", true,
     "[1 [2 1 [1 [2 1|A/a.mp3,C/c.mp3"},
          [](TempTree& tree, RecordingSink& sink) {
              sink.onRefresh = [&tree] { fs::remove_all(tree.path("B")); };
          });
}

}  // namespace
