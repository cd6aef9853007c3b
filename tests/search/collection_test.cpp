// The keyed collection, and the collection members of colFiles that sit on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fileclasses/colFiles.h"
#include "platform/runtime/Collection.h"
#include "tests/search/SearchSupport.h"

namespace {

using Strings = std::vector<std::string>;

Strings Items(const rt::Collection<std::string>& collection) { return {collection.begin(), collection.end()}; }

TEST(Collection, KeysIgnoreLetterCaseBeyondAscii) {
    rt::Collection<std::string> collection;
    collection.Add("one", std::string("Key"));
    collection.Add("two", std::string("caf\xC3\xA9"));
    EXPECT_EQ(collection.Item("KEY"), "one");
    EXPECT_EQ(collection.Item("CAF\xC3\x89"), "two");
    EXPECT_THROW(collection.Add("three", std::string("kEY")), rt::CollectionError);
    EXPECT_EQ(collection.Count(), 2);
    // Only a letter's own case counts: "é" is not "e".
    collection.Add("four", std::string("cafe"));
    EXPECT_EQ(collection.Item("CAFE"), "four");
}

TEST(Collection, TryAddAnswersATakenKeyWithoutThrowing) {
    rt::Collection<std::string> collection;
    EXPECT_TRUE(collection.TryAdd("one", "Key"));
    EXPECT_FALSE(collection.TryAdd("two", "kEY"));
    EXPECT_TRUE(collection.TryAdd("three", "other"));
    EXPECT_EQ(Items(collection), (Strings{"one", "three"}));
    EXPECT_EQ(collection.Item("OTHER"), "three");
}

TEST(Collection, RemovingKeepsPositionsAndKeysInStep) {
    rt::Collection<std::string> collection;
    collection.Add("a");
    collection.Add("b", std::string("kb"));
    collection.Add("c");
    collection.Add("d", std::string("kd"));
    collection.Remove("kb");
    EXPECT_EQ(Items(collection), (Strings{"a", "c", "d"}));
    EXPECT_EQ(collection.Item("kd"), "d");
    EXPECT_THROW(collection.Item("kb"), rt::CollectionError);
    collection.Remove(1);
    EXPECT_EQ(collection.Item(1), "c");
    EXPECT_EQ(collection.Item("KD"), "d");
    collection.Add("b again", std::string("kb"));  // a removed key is free again
    EXPECT_EQ(collection.Item(3), "b again");
}

TEST(Collection, ErrorsSayWhatWentWrong) {
    rt::Collection<std::string> collection;
    collection.Add("a", std::string("k"));
    const auto message = [&](auto&& action) {
        try {
            action();
        } catch (const rt::CollectionError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(message([&] { collection.Add("b", std::string("K")); }).find("already"), std::string::npos);
    EXPECT_NE(message([&] { collection.Item(2); }).find("position 2"), std::string::npos);
    EXPECT_NE(message([&] { collection.Remove(0); }).find("position 0"), std::string::npos);
    EXPECT_NE(message([&] { collection.Item("nokey"); }).find("nokey"), std::string::npos);
}

TEST(ColFiles, AddWithoutKeyStoresEachNameOnce) {
    colFiles files;
    const auto first = files.Add("C:\\a\\b.txt");
    const auto second = files.Add("c:\\A\\B.TXT");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(files.Count(), 1);
    EXPECT_EQ(files.Item("C:\\a\\b.txt"), first);
    EXPECT_EQ(second->sFilename(), "c:\\A\\B.TXT");  // handed back all the same
}

TEST(ColFiles, TakenKeyThrowsOnAddAndIsAnsweredByTryAdd) {
    colFiles files;
    files.Add("C:\\one", "key");
    EXPECT_THROW(files.Add("C:\\two", "KEY"), rt::CollectionError);
    EXPECT_EQ(files.TryAdd("C:\\two", "KEY"), nullptr);
    EXPECT_EQ(files.Count(), 1);
    EXPECT_EQ(files.Item("key")->sFilename(), "C:\\one");
    // Without a key the name is the key, as for Add.
    const auto named = files.TryAdd("C:\\a\\b.txt");
    ASSERT_TRUE(named);
    EXPECT_EQ(files.TryAdd("c:\\A\\B.TXT"), nullptr);
    EXPECT_EQ(files.Item("C:\\a\\b.txt"), named);
    EXPECT_EQ(files.Count(), 2);
}

TEST(ColFiles, ItemAndRemoveByPositionAndKey) {
    colFiles files;
    files.Add("C:\\a");
    files.Add("C:\\b", "bee");
    files.Add("C:\\c");
    EXPECT_EQ(files.Item(2)->sFilename(), "C:\\b");
    EXPECT_EQ(files.Item("BEE")->sFilename(), "C:\\b");
    EXPECT_THROW(files.Item(0), rt::CollectionError);
    EXPECT_THROW(files.Item(files.Count() + 1), rt::CollectionError);
    EXPECT_THROW(files.Item("C:\\b"), rt::CollectionError);  // stored under its key, not its name
    EXPECT_THROW(files.Remove(4), rt::CollectionError);
    EXPECT_THROW(files.Remove("nothing"), rt::CollectionError);

    files.Remove("bee");
    EXPECT_EQ(searchtest::Names(files), (Strings{"C:\\a", "C:\\c"}));
    files.Remove(1);
    EXPECT_EQ(searchtest::Names(files), (Strings{"C:\\c"}));
    EXPECT_EQ(files.Item("c:\\C")->sFilename(), "C:\\c");

    files.Clear();
    EXPECT_EQ(files.Count(), 0);
    EXPECT_THROW(files.Item(1), rt::CollectionError);
}

}  // namespace
