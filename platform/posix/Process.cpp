// POSIX backend: no start-up settings (a missing medium is an error code);
// the arguments as the shell split them; the host name; a thread's clock.
#include "platform/Process.h"

#include <sys/resource.h>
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

// The thread's clock to the nanosecond: getrusage's times follow the tick.
std::optional<ThreadUse> ThreadUsage() {
    timespec cpu{};
    rusage use{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu) != 0 || getrusage(RUSAGE_THREAD, &use) != 0) return std::nullopt;
    return ThreadUse{std::chrono::seconds(cpu.tv_sec) + std::chrono::nanoseconds(cpu.tv_nsec),
                     static_cast<std::uint64_t>(use.ru_nvcsw)};
}

}  // namespace platform
