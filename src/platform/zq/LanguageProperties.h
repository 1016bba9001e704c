#pragma once

#include "platform/core/Run.h"

#include <map>
#include <string>
#include <string_view>

namespace qm::zq {

/// One entry of the text table.
struct TextRecord {
    std::string content;
    /// The font size.
    int size = 20;
};

/// The text table: "language.json" of the asset root, read on first use.
class LanguageProperties : public Singleton<LanguageProperties> {
public:
    LanguageProperties();

    /// The record lives as long as the run. A key that the table lacks is reported as missing and stands for itself.
    static const TextRecord& get(std::string_view key);
    /// Whether the table's file has this key. One that it lacks is none, though it stands for itself once asked for.
    static bool holds(std::string_view key);

private:
    std::map<std::string, TextRecord, std::less<>> texts_;
    /// What stands in for each key that was asked for and is missing.
    std::map<std::string, TextRecord, std::less<>> missing_;
};

/// The text of a key.
inline const std::string& text(std::string_view key) {
    return LanguageProperties::get(key).content;
}

} // namespace qm::zq
