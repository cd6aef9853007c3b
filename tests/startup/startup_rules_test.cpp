// Start-up's rules, the same under every front end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/mdlMain.h"
#include "app/mdlModes.h"
#include "platform/runtime/AppTitle.h"

namespace {

std::string ArgumentTextOf(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "tarnwick");
    return mdlMain::ArgumentText(static_cast<int>(arguments.size()), arguments.data());
}

TEST(StartMinimised, OnlyTheExactArgumentText) {
    EXPECT_TRUE(mdlMain::StartsMinimised(ArgumentTextOf({"-st"})));
    const std::vector<std::vector<const char*>> normal = {
        {}, {"-ST"}, {"/st"}, {"-st", "x"}, {"-st "}, {"-st", ""}, {" -st"}, {"-s"}, {"st"}};
    for (const auto& arguments : normal) {
        const std::string text = ArgumentTextOf(arguments);
        SCOPED_TRACE("argument text [" + text + "]");
        EXPECT_FALSE(mdlMain::StartsMinimised(text));
    }
}

TEST(StartMinimised, ArgumentsAreJoinedBySingleBlanks) {
    EXPECT_EQ(ArgumentTextOf({}), "");
    EXPECT_EQ(ArgumentTextOf({"-st", "x"}), "-st x");
    EXPECT_EQ(ArgumentTextOf({"-st", ""}), "-st ");
}

TEST(Identity, InitAppInfoSetsTheSameValuesEveryTime) {
    for (int i = 0; i < 3; ++i) {
        mdlModes::InitAppInfo();
        EXPECT_EQ(mdlModes::gsAppName, "Tarnwick");
        EXPECT_EQ(mdlModes::gsAppVersion, "1.0");
        EXPECT_EQ(mdlModes::gsTitleColor, "8421631");
        EXPECT_EQ(rt::AppTitle(), "Tarnwick 1.0");
    }
}

}  // namespace
