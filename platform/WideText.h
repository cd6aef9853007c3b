// Windows names as UTF-16 and as our UTF-8 texts, both ways without loss.
// An NTFS name is any run of 16-bit units, a lone surrogate among them;
// such a unit is written as its three-byte generalized UTF-8 form (ED A0 80
// to ED BF BF) and read back as itself, so a listed name reopens as the very
// same file. Only where a name is shown does such a unit become U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// UTF-16 as UTF-8; a lone surrogate as its generalized three-byte form.
std::string WideToUtf8(std::u16string_view wide);

// The inverse: UTF-8, a lone surrogate's three-byte form included, as
// UTF-16. A byte that begins no sequence becomes U+FFFD (no Windows name
// holds one, so nothing that came from WideToUtf8 is lost).
std::u16string Utf8ToWide(std::string_view text);

}  // namespace platform
