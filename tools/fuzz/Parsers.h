#pragma once

#include <map>
#include <string_view>

namespace qm::fuzz {

/// Gives bytes from outside to one of the game's readers, and uses what it makes of them. The reader may refuse them in
/// its own way; a crash, a hang or any other exception is a fault.
using Parser = void (*)(std::string_view bytes);

/// By the name of the fuzzer, which is also that of its folder in "cases".
const std::map<std::string_view, Parser>& parsers();

} // namespace qm::fuzz
