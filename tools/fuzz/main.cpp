// libFuzzer's way in. The build makes one program of it for each parser.

#include "tools/fuzz/Parsers.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qm::fuzz::parsers().at(QM_PARSER)({reinterpret_cast<const char*>(data), size});
    return 0;
}
