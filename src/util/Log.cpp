/*
 * Writes log lines with their timing and source, and renders nested records as compact text.
 * `print_table_text` and `entryText` call each other, passing the depth along, until the limit
 * stops them.
 */
#include "util/Log.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Value.h"
#include "util/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <cxxabi.h>
#include <malloc.h>
#include <memory>

namespace qm {
namespace {

constexpr int kLinesPerMemoryFigure = 10;
constexpr int kDeepestRecord = 3;

std::string className(const std::type_info& type) {
    // The demangled name is allocated with `malloc`, hence `std::free` as its deleter.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // The search for the last colon starts at the first '<', so that colons within template
    // arguments don't count: "qm::Table<qm::Row>" gives "Table<qm::Row>". Without a colon, `npos`
    // + 1 wraps to 0 and the whole name remains.
    return name.substr(name.find_last_of(':', name.find('<')) + 1);
}

bool isSecret(std::string_view key) {
    constexpr std::array kSecretWords{"PASSW", "PWD", "SESSION", "TOKEN"};
    return std::ranges::any_of(kSecretWords, [name = upper(key)](auto word) { return name.find(word) != name.npos; });
}

std::string entryText(const Value& value, int depth) {
    if (value.isObject() || value.isArray()) {
        // The outermost record has depth 0, so records at depths 0 to 2 are written and deeper
        // ones become empty: four nested records a, b, c under the outermost print as
        // "{a={b={c=}}}".
        return depth < kDeepestRecord ? print_table_text(value, depth) : "";
    }
    return value.isString() ? '"' + value.toString() + '"' : value.dump();
}

} // namespace

bool Log::isPrinting() {
    return Run::exists() && fun_Instance().printing_;
}

void Log::write(const std::type_info* writer, std::string_view text) {
    const double now = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    // The counter runs from 0 to 9, and the memory figure is fetched only when it wraps to 0.
    lines_ = (lines_ + 1) % kLinesPerMemoryFigure;
    const std::string memory = lines_ == 0 ? fmt::format("{:.2f} KB,", mallinfo2().uordblks / 1024.0) : "";
    const std::string source = writer ? "[" + className(*writer) + "]:" : ",";
    logLine(fmt::format("{}{:.3f}s{}{}", memory, now - previousLineAt_, source, text));
    previousLineAt_ = now;
}

std::string print_table_text(const Value& record, int depth) {
    if (record.isNull()) {
        return "nil";
    }
    std::vector<std::string> entries;
    for (const Value& item : record.items()) {
        entries.push_back(entryText(item, depth + 1));
    }
    for (const auto& [key, member] : record.members()) {
        // The key is tested before its value is rendered, so a whole record under a secret key
        // becomes "***".
        entries.push_back(key + "=" + (isSecret(key) ? "***" : entryText(member, depth + 1)));
    }
    return fmt::format("{{{}}}", fmt::join(entries, ","));
}

} // namespace qm
