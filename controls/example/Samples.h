// The frames the demo shows, under either front end: style, width and
// sides, with a caption naming them.
#pragma once

#include <cstdint>

#include "platform/mAPIConstants.h"

namespace demo {

struct Sample {
    const char* caption;
    std::uint32_t style;
    std::int32_t width;
    std::uint32_t edge;
};

constexpr Sample kSamples[] = {
    {"Etched, width 1, all sides", api::EDGE_ETCHED, 1, api::BF_RECT},
    {"Raised, width 2", api::EDGE_RAISED, 2, api::BF_RECT},
    {"Sunken, width 3", api::EDGE_SUNKEN, 3, api::BF_RECT},
    {"Bump, width 4", api::EDGE_BUMP, 4, api::BF_RECT},
    {"Etched, width 2, top and bottom", api::EDGE_ETCHED, 2, api::BF_TOP | api::BF_BOTTOM},
    {"Raised soft, left and top", api::EDGE_RAISED, 2, api::BF_LEFT | api::BF_TOP | api::BF_SOFT},
    {"Flat, width 1", api::EDGE_SUNKEN, 1, api::BF_RECT | api::BF_FLAT},
    {"Mono, width 2", api::EDGE_SUNKEN, 2, api::BF_RECT | api::BF_MONO},
};

constexpr int kFrameWidth = 280, kFrameHeight = 84, kMargin = 12;

}  // namespace demo
