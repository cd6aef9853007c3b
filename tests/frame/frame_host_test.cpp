// The frame's link to its host: finding its own entry in the host's list.
#include <gtest/gtest.h>

#include <QPushButton>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "FakePlatform.h"

namespace {

using controls::ControlError;
using controls::ErrorKind;
using frametest::FakePlatform;

struct RemoteReference : ::testing::Test {
    zantFrame frame;
    FakePlatform platform{frame};
    QObject other1, other2, other3;
};

ErrorKind KindOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const ControlError& error) {
        return error.Kind();
    }
    ADD_FAILURE() << "no error";
    return ErrorKind::Overflow;
}

// The list is read up to the control's own position, which is then fetched
// once more to be kept.
TEST_F(RemoteReference, ScansUpToItsOwnPositionAndReturnsNothing) {
    platform.controls = {&other1, &other2, &frame, &other3};
    EXPECT_FALSE(frame.GetRemoteReference().isValid());
    EXPECT_EQ(frame.RemoteReference(), &frame);
    EXPECT_EQ(platform.log, (std::vector<std::string>{"Count", "Controls(1)", "Controls(2)", "Controls(3)", "Controls(3)"}));
}

TEST_F(RemoteReference, NotFoundKeepsTheEarlierReference) {
    platform.controls = {&frame};
    frame.GetRemoteReference();
    platform.controls = {&other1, &other2};
    platform.log.clear();
    EXPECT_FALSE(frame.GetRemoteReference().isValid());
    EXPECT_EQ(frame.RemoteReference(), &frame);
    EXPECT_EQ(platform.log, (std::vector<std::string>{"Count", "Controls(1)", "Controls(2)"}));
}

TEST_F(RemoteReference, HostFailuresReachTheCaller) {
    platform.noControlList = true;
    EXPECT_EQ(KindOf([&] { frame.GetRemoteReference(); }), ErrorKind::NoSuchMember);
    EXPECT_EQ(frame.RemoteReference(), nullptr);

    // A host counting its list from 0: the last position it is asked for
    // lies past the end and is refused.
    struct ZeroBased : FakePlatform {
        using FakePlatform::FakePlatform;
        controls::HostEntry ParentControls(std::int32_t position) override {
            return FakePlatform::ParentControls(position + 1);
        }
    };
    zantFrame shifted;
    ZeroBased zeroBased{shifted};
    zeroBased.controls = {&shifted, &other1};
    EXPECT_EQ(KindOf([&] { shifted.GetRemoteReference(); }), ErrorKind::OutOfRange);
    EXPECT_EQ(shifted.RemoteReference(), nullptr);
}

TEST(WidgetHost, ListsTheChildWidgetsFromOne) {
    QWidget host;
    auto* button = new QPushButton(&host);
    auto* frame = new zantFrame(&host);
    new QObject(&host);  // not a control
    auto* last = new QPushButton(&host);
    controls::WidgetHostSite site(*frame, [](const QString&) {});
    ASSERT_EQ(site.ParentControlsCount(), 3);
    EXPECT_EQ(site.ParentControls(1), button);
    EXPECT_EQ(site.ParentControls(2), frame);
    EXPECT_EQ(site.ParentControls(3), last);
    for (std::int32_t outside : {0, 4, -1, INT_MAX})
        EXPECT_EQ(KindOf([&] { site.ParentControls(outside); }), ErrorKind::OutOfRange) << outside;

    EXPECT_FALSE(frame->GetRemoteReference().isValid());
    EXPECT_EQ(frame->RemoteReference(), frame);
}

TEST(WidgetHost, ControlNotPlacedHasNoHostList) {
    zantFrame frame;
    EXPECT_EQ(KindOf([&] { frame.GetRemoteReference(); }), ErrorKind::NoSuchMember);
}

TEST(ViewThroughInterface, ObjectWithoutItRaises) {
    QObject plain;
    zantFrame frame;
    EXPECT_EQ(controls::ViewAs<zantFrame>(&frame), &frame);
    EXPECT_EQ(KindOf([&] { controls::ViewAs<zantFrame>(&plain); }), ErrorKind::NoInterface);
}

}  // namespace
