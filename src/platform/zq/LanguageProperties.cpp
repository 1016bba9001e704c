#include "platform/zq/LanguageProperties.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Files.h"
#include "platform/core/Value.h"

namespace qm::zq {
namespace {

constexpr std::string_view kTableFile = "language.json";

} // namespace

LanguageProperties::LanguageProperties() {
    const Files* files = Run::current().find<Files>();
    const auto table = Value::tryParse(files ? files->read(kTableFile).value_or("") : "");
    if (!table) {
        reportMissing("text table", kTableFile);
        // The object stays usable without a table: get makes up its records from the keys, and
        // holds answers false.
        return;
    }
    for (const auto& [key, entry] : table->members()) {
        TextRecord& record = texts_[key];
        entry["content"].readInto(record.content);
        entry["size"].readInto(record.size);
    }
}

const TextRecord& LanguageProperties::get(std::string_view key) {
    LanguageProperties& table = fun_Instance();
    if (const auto found = table.texts_.find(key); found != table.texts_.end())
        return found->second;
    // Searched before the report, so that a missing key is reported on its first use and not
    // again.
    if (const auto found = table.missing_.find(key); found != table.missing_.end())
        return found->second;
    reportMissing("text", key);
    return table.missing_.emplace(key, TextRecord{std::string(key)}).first->second;
}

bool LanguageProperties::holds(std::string_view key) {
    // Looks at the loaded texts alone, so a key that get has put into missing_ still counts as not
    // held.
    return fun_Instance().texts_.contains(key);
}

} // namespace qm::zq
