// POSIX backend: no start-up settings; a missing medium is an error code.
#include "platform/Process.h"

#include <unistd.h>

namespace platform {

void PrepareProcess() {}

std::string ComputerName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

}  // namespace platform
