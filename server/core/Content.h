#pragma once

#include "platform/core/Value.h"
#include "rules/tables/StaticData.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace qm::server {

/// What the server is given and never changes.
struct Content {
    /// The tables that the client has too.
    StaticData data;
    /// What only the server holds: one member for each feature.
    Value settings;
    /// The files that it serves over HTTP, by their path.
    std::map<std::string, std::string, std::less<>> files;
    /// Names the static data file, and changes when that does.
    int dbVer = 0;

    /// Reads "static.db", "server.json" and "http/". Throws, naming the file that is missing or damaged.
    static Content load(const std::filesystem::path& folder);

    /// Writes texts into one column of the rows of a static table, by their ids, in the file that is served; the tables
    /// in `data` are the caller's to change. The file gets a new name. Throws when the file can't be changed.
    void setCells(std::string_view table, std::string_view column, const std::map<int, std::string>& cells);

    /// The name under which the static data file is served.
    std::string dataFileName() const { return std::to_string(dbVer) + ".mp3"; }
};

/// A positive number that changes when the bytes do.
int versionOf(std::string_view bytes);

} // namespace qm::server
