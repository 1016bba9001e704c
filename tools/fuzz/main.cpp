// libFuzzer's way in. The build makes one program of it for each parser.

#include "tools/fuzz/Parsers.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The sandboxes' files are flushed as the game's are, which on a disk would bound the pace to a few inputs a
    // second.
    if (std::filesystem::is_directory("/dev/shm"))
        setenv("TMPDIR", "/dev/shm", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qm::fuzz::parsers().at(QM_PARSER)({reinterpret_cast<const char*>(data), size});
    return 0;
}
