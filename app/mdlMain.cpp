#include "app/mdlMain.h"

namespace mdlMain {

std::string ArgumentText(int argc, const char* const* argv) {
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) text += ' ';
        text += argv[i];
    }
    return text;
}

bool StartsMinimised(const std::string& argumentText) { return argumentText == "-st"; }

}  // namespace mdlMain
