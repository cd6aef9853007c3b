// POSIX backend: no start-up settings (a missing medium is an error code);
// the arguments as the shell split them; the host name; the thread's time.
#include "platform/Process.h"

#include <time.h>
#include <unistd.h>

namespace platform {

void PrepareProcess() {}

std::string ComputerName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + (argc > 0 ? 1 : 0), argv + argc}; }

std::chrono::nanoseconds ThreadCpuTime() {
    timespec used{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used) != 0) return {};
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

}  // namespace platform
