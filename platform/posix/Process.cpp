// POSIX backend: no start-up settings (a missing medium is an error code);
// the arguments as the shell split them; the host name; the thread's time.
#include "platform/Process.h"

#include <sys/resource.h>
#include <unistd.h>

namespace platform {

void PrepareProcess() {}

std::string ComputerName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + (argc > 0 ? 1 : 0), argv + argc}; }

ThreadUsage ThreadUsageNow() {
    rusage used{};
    if (getrusage(RUSAGE_THREAD, &used) != 0) return {};
    const auto time = [](const timeval& t) { return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec); };
    return {time(used.ru_utime) + time(used.ru_stime), used.ru_nvcsw};
}

}  // namespace platform
