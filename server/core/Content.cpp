#include "server/core/Content.h"

#include "platform/core/Files.h"
#include "platform/native/zq/Md5.h"

#include <stdexcept>

namespace qm::server {
namespace {

namespace fs = std::filesystem;

std::string readWhole(const fs::path& path) {
    auto bytes = readFile(path);
    return bytes ? std::move(*bytes) : throw std::runtime_error("cannot read " + path.string());
}

} // namespace

Content Content::load(const fs::path& folder) {
    Content content;
    std::string dataFile = readWhole(folder / "static.db");
    if (const auto problem = content.data.fun_LoadData(folder / "static.db"))
        throw std::runtime_error((folder / "static.db").string() + ": " + *problem);
    content.data.fun_ParseData();
    content.dbVer = versionOf(dataFile);
    content.files['/' + content.dataFileName()] = std::move(dataFile);

    content.settings = Value::tryParse(readWhole(folder / "server.json")).value_or(Value());
    if (!content.settings.isObject())
        throw std::runtime_error((folder / "server.json").string() + " is not a JSON object");

    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(folder / "http", absent)) {
        if (entry.is_regular_file())
            content.files['/' + entry.path().lexically_relative(folder / "http").string()] = readWhole(entry);
    }
    return content;
}

int versionOf(std::string_view bytes) {
    return 1 + std::stoi(zq::md5::get(bytes).substr(0, 7), nullptr, 16);
}

} // namespace qm::server
