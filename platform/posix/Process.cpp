// POSIX backend: no start-up settings (a missing medium is an error code);
// the arguments as the shell split them.
#include "platform/Process.h"

namespace platform {

void PrepareProcess() {}

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + (argc > 0 ? 1 : 0), argv + argc}; }

}  // namespace platform
