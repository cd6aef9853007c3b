// tarnwick-find: the file classes' search on the command line.
#include "cli/FindCommand.h"
#include "platform/Process.h"

int main(int argc, char** argv) {
    platform::PrepareProcess();
    return cli::RunFind(platform::ProgramArguments(argc, argv));
}
