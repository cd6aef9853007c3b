#include "platform/runtime/AppTitle.h"

namespace rt {

namespace {
std::string& TitleStore() {
    static std::string title;
    return title;
}
}  // namespace

void SetAppTitle(const std::string& title) { TitleStore() = title; }

const std::string& AppTitle() { return TitleStore(); }

}  // namespace rt
