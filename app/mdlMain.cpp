#include "app/mdlMain.h"

namespace mdlMain {

StartRequest ReadStartArguments(const std::vector<std::string>& arguments) {
    StartRequest request;
    bool options = true;
    for (const std::string& argument : arguments) {
        if (options && argument == "--") {
            options = false;
        } else if (options && argument == "-st") {
            request.minimised = true;
        } else if (options && argument == "--search") {
            request.search = true;
        } else if (!request.folder) {
            request.folder = argument;
        } else if (!request.pattern) {
            request.pattern = argument;
        }
    }
    return request;
}

std::vector<std::string> Arguments(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return arguments;
}

}  // namespace mdlMain
