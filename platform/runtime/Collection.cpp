#include "platform/runtime/Collection.h"

#include "platform/runtime/CaseFold.h"

namespace rt {

std::string FoldKey(const std::string& key) { return FoldText(key); }

}  // namespace rt
