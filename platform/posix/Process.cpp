// POSIX backend: no start-up settings; a missing medium is an error code.
#include "platform/Process.h"

namespace platform {

void PrepareProcess() {}

}  // namespace platform
