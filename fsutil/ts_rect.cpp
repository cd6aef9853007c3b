// Rectangle builder of module ts: the frame control's paint builds a fresh
// rectangle for every draw.
#include "fsutil/ts.h"

namespace ts {

api::RECT MakeRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    return api::RECT{left, top, right, bottom};
}

}  // namespace ts
