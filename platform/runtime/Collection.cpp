#include "platform/runtime/Collection.h"

namespace rt {

std::string FoldKey(const std::string& key) {
    std::string folded = key;
    for (char& c : folded)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return folded;
}

}  // namespace rt
