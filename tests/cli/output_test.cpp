#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "cli/Output.h"

namespace {

std::string ReadWaiting(int fd) {
    std::string got;
    char buffer[65536];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<std::size_t>(n));
    return got;
}

// A long search must show its first row at once, not after 64 KiB of rows.
TEST(Output, TheFirstRowGoesOutAtOnce) {
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_NONBLOCK), 0);
    {
        cli::Output out(fds[1]);
        out.Buffer() += "first\n";
        EXPECT_TRUE(out.Written());
        EXPECT_EQ(ReadWaiting(fds[0]), "first\n");
    }
    close(fds[0]);
    close(fds[1]);
}

TEST(Output, AFailedWriteIsRemembered) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    close(fds[0]);
    signal(SIGPIPE, SIG_IGN);
    cli::Output out(fds[1], true);
    out.Buffer() += "row\n";
    EXPECT_FALSE(out.Written());
    EXPECT_EQ(out.Error(), EPIPE);
    out.Buffer() += "next\n";
    EXPECT_FALSE(out.Written());
    close(fds[1]);
}

}  // namespace
