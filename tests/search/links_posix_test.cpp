// The link rule, the same for both clients of the walk: the window's
// collection (which always follows links) and the command line's search with
// and without -L. A linked folder whose target lies inside the searched
// folder is not entered; one outside is entered once; every search ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fileclasses/colFiles.h"
#include "tests/search/SearchSupport.h"
#include "tests/search/WalkSupport.h"
#include "tests/support/DeepChain.h"
#include "tests/support/TempTree.h"

namespace fs = std::filesystem;
using testsupport::TempTree;

namespace {

using Strings = std::vector<std::string>;

Strings Short(Strings names) {
    for (std::string& name : names) {
        if (name.rfind("X:\\", 0) == 0) name.erase(0, 3);
        for (char& c : name)
            if (c == '\\') c = '/';
    }
    return names;
}

// What each client lists for spec: the window's rows, and the command
// line's with -L and without.
struct Rows {
    Strings window, followed, plain;
};

Rows SearchEach(const std::string& spec, walktest::Recorder followed = {}, walktest::Recorder plain = {}) {
    colFiles files;
    files.LoadFiles(spec, true);
    walktest::Search(spec, followed, true);
    walktest::Search(spec, plain, false);
    return {Short(searchtest::Names(files)), Short(followed.files), Short(plain.files)};
}

// The window's rows, those of -L, and those without -L.
void ExpectRows(const Rows& rows, const Strings& followed, const Strings& plain) {
    EXPECT_EQ(rows.window, followed);
    EXPECT_EQ(rows.followed, followed);
    EXPECT_EQ(rows.plain, plain);
}

// Sibling, self, ancestor, absolute and mutual links: each folder is
// listed once, under its real path.
TEST(LinkRule, LinksIntoTheSearchedFolderAreNotEntered) {
    TempTree tree({"a.mp3", "sub/b.mp3", "A/c.mp3", "B/d.mp3"});
    tree.MapDrive('X');
    fs::create_directory_symlink(".", tree.path("self"));
    fs::create_directory_symlink("sub", tree.path("sib"));
    fs::create_directory_symlink("..", tree.path("sub/up"));
    fs::create_directory_symlink(tree.root(), tree.path("sub/top"));
    fs::create_directory_symlink("../B", tree.path("A/toB"));
    fs::create_directory_symlink("../A", tree.path("B/toA"));
    const Strings real{"A/c.mp3", "B/d.mp3", "sub/b.mp3", "a.mp3"};
    ExpectRows(SearchEach("X:\\*.mp3"), real, real);
}

// However many links lead to a folder outside, or to one above or below it,
// it is listed once; a link back to the searched folder from out there is
// not followed, nor one that loops outside.
TEST(LinkRule, FolderOutsideIsEnteredOnce) {
    TempTree tree({"in/in.mp3", "top.mp3", "out/T/t.mp3", "out/T/S/s.mp3"});
    tree.MapDrive('X');
    for (const auto& [link, target] : std::vector<std::pair<std::string, std::string>>{
             {"in/l1", "out/T"}, {"in/l2", "out/T"}, {"in/l3", "out/T/S"}, {"out/T/S/loop", "out/T"}, {"in/up", "."}})
        fs::create_directory_symlink(tree.path(target), tree.path(link));
    // up leads to the folder above the searched one: entered once, without
    // the searched folder inside it or T, listed already.
    ExpectRows(SearchEach("X:\\in\\*.mp3"), {"in/l1/S/s.mp3", "in/l1/t.mp3", "in/up/top.mp3", "in/in.mp3"},
               {"in/in.mp3"});
}

// Links that lead into each other in every folder outside: without the
// bound the work doubles with each level.
TEST(LinkRule, LatticeOutsideEnds) {
    TempTree tree({"in/", "out/d0/f.mp3"});
    tree.MapDrive('X');
    std::string folder = "out/d0";
    for (int level = 1; level <= 8; ++level) {
        const std::string next = folder + "/d" + std::to_string(level);
        tree.Add(next + "/f.mp3");
        fs::create_directory_symlink("d" + std::to_string(level), tree.path(folder + "/a"));
        fs::create_directory_symlink("d" + std::to_string(level), tree.path(folder + "/b"));
        folder = next;
    }
    fs::create_directory_symlink("../out/d0", tree.path("in/go"));
    const Rows rows = SearchEach("X:\\in\\*.mp3");
    EXPECT_EQ(rows.window.size(), 9u);  // each level once
    EXPECT_EQ(rows.followed, rows.window);
    EXPECT_EQ(rows.plain, Strings{});
}

// d0 ... d(n-1), each holding a file and a link to the next, the last to
// the first: far more links than the system follows in one path.
void MakeRing(const TempTree& tree, const std::string& where, int n) {
    for (int i = 0; i < n; ++i) {
        const fs::path folder = tree.path(where + "/d" + std::to_string(i));
        fs::create_directories(folder);
        close(open((folder / "f.mp3").c_str(), O_CREAT | O_WRONLY, 0644));
        fs::create_directory_symlink("../d" + std::to_string((i + 1) % n), folder / "n");
    }
}

// One ring inside the searched folder, another outside reached by one link.
// The ring of 1000 only outside, where it is walked through every link.
// Every row opens by its text: past 32 links the rows go on from the real
// path of the folder reached, so no text passes through more links than
// the system follows in one path (40).
TEST(LinkRule, RingsOfLinkedFoldersEnd) {
    for (const int n : {41, 100, 1000}) {
        SCOPED_TRACE(n);
        TempTree tree({"in/"});
        tree.MapDrive('X');
        if (n < 1000) MakeRing(tree, "in", n);
        MakeRing(tree, "out", n);
        fs::create_directory_symlink("../out/d0", tree.path("in/go"));
        const int before = testsupport::OpenDescriptorCount();
        const Rows rows = SearchEach("X:\\in\\*.mp3");
        EXPECT_EQ(testsupport::OpenDescriptorCount(), before);
        // The ring inside by its real paths, once; then the one outside once,
        // through go, deepest first.
        Strings inside, followed;
        for (int i = 0; i < n && n < 1000; ++i) inside.push_back("in/d" + std::to_string(i) + "/f.mp3");
        std::sort(inside.begin(), inside.end());  // the listing's order, as "/" comes before digits
        followed = inside;
        for (int depth = n - 1; depth >= 0; --depth) {
            // go and then one link per level; the 33rd starts anew, and every 33rd after it.
            const int real = depth < 32 ? -1 : depth - (depth - 32) % 33;
            std::string row = real < 0 ? "in/go/" : "out/d" + std::to_string(real) + "/";
            for (int i = std::max(real, 0); i < depth; ++i) row += "n/";
            followed.push_back(row + "f.mp3");
        }
        ExpectRows(rows, followed, inside);
        for (const std::string& row : rows.followed) EXPECT_EQ(access(tree.path(row).c_str(), R_OK), 0) << row;
    }
}

// A folder renamed while the walk is inside it: a link in it to its parent
// must still be known for what it is, by the folder the walk opened.
TEST(LinkRule, RenameDuringTheWalkEnds) {
    TempTree tree({"x/y/f.mp3", "g.mp3"});
    tree.MapDrive('X');
    fs::create_directory_symlink("..", tree.path("x/y/up"));
    const auto rename = [&tree] {
        if (fs::exists(tree.path("x"))) fs::rename(tree.path("x"), tree.path("x2"));
    };
    // The walk pauses where x has been read and y is next.
    struct Pausing : walktest::Recorder {
        std::function<void()> pause;
        void Entering(std::string_view folder) override {
            if (folder == "X:\\x\\y\\") pause();
        }
    };
    Pausing followed, plain;
    followed.pause = plain.pause = [&] {
        rename();
    };
    const Strings rows{"x/y/f.mp3", "g.mp3"};
    walktest::Search("X:\\*.mp3", followed, true);
    EXPECT_EQ(Short(followed.files), rows);
    fs::rename(tree.path("x2"), tree.path("x"));
    walktest::Search("X:\\*.mp3", plain, false);
    EXPECT_EQ(Short(plain.files), rows);
    fs::rename(tree.path("x2"), tree.path("x"));

    searchtest::RecordingSink sink;
    int listed = 0;
    sink.onMax = [&] {
        if (++listed == 2) rename();  // the search folder, then x
    };
    colFiles files;
    files.LoadFiles("X:\\*.mp3", true, &sink);
    EXPECT_EQ(Short(searchtest::Names(files)), rows);
}

// 3,000 levels in three chains of 1,000, the second reached by a link at the
// bottom of the first, the third by a link at the bottom of the second.
TEST(LinkRule, DeepChainThroughLinks) {
    TempTree tree({"in/", "A/", "B/"});
    tree.MapDrive('X');
    const testsupport::DeepChain in(tree.path("in"), 1000), a(tree.path("A"), 1000, "a"), b(tree.path("B"), 1000, "b");
    const testsupport::BottomLink toA(tree.path("in"), 1000, "d", "toA", tree.path("A"));
    const testsupport::BottomLink toB(tree.path("A"), 1000, "a", "toB", tree.path("B"));
    const int before = testsupport::OpenDescriptorCount();
    const Rows rows = SearchEach("X:\\in\\*.mp3");
    EXPECT_EQ(testsupport::OpenDescriptorCount(), before);
    std::string d, da, db;
    for (int i = 0; i < 1000; ++i) {
        d += "d/";
        da += "a/";
        db += "b/";
    }
    const std::string bottom = "in/" + d;
    ExpectRows(rows, {bottom + "toA/" + da + "toB/" + db + "deep.mp3", bottom + "toA/" + da + "deep.mp3", bottom + "deep.mp3"},
               {bottom + "deep.mp3"});
}

}  // namespace
