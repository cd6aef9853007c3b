// tarnwick-find: the file classes' search on the command line.
#include "cli/FindCommand.h"

int main(int argc, char** argv) { return cli::RunFind(std::vector<std::string>(argv + 1, argv + argc)); }
