/*
 * Measures a file's length. A relative path that the search can't find becomes an empty path,
 * whose failed lookup gives 0.
 */
#include "platform/zq/GameUtil.h"

#include "platform/core/Files.h"

namespace qm::zq::GameUtil {

std::int64_t getFileLength(const std::filesystem::path& path) {
    const auto file = path.is_absolute() ? path : Files::fun_Instance().find(path.native()).value_or("");
    std::error_code error;
    const auto length = std::filesystem::file_size(file, error);
    return error ? 0 : static_cast<std::int64_t>(length);
}

} // namespace qm::zq::GameUtil
