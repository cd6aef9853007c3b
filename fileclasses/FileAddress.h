// file:// addresses of folders (RFC 8089), taken the same way by the window's
// Look In and by tarnwick-find's FOLDER: an address names a folder of this
// computer when it names no host, "localhost", or this computer's own host
// name, in any letter case; its path is percent-decoded to the bytes it
// stands for. An address without a path names nothing (a blank Look In),
// and one whose path holds a byte no name can hold is no address at all.
#pragma once

#include <string>
#include <string_view>

namespace search {

struct FolderAddress {
    enum class Problem { None, NoPath, AnotherComputer, BadCharacter };
    std::string path;  // as the user would type it on this system, when Problem is None
    Problem problem = Problem::None;
};

// Whether the text begins with "file:", in any letter case.
bool IsFileAddress(std::string_view text);

// The path the address names (file:///p, file://localhost/p,
// file://HOSTNAME/p, file:/p), or why it names none.
FolderAddress PathOfFileAddress(std::string_view address);

// Why an address cannot be searched, in words for both front ends (empty
// for None and NoPath, which each words as a blank folder).
std::string AddressProblemText(FolderAddress::Problem problem);

}  // namespace search
