/*
 * Reads asset files and turns XML into the JSON-like values that the readers of the formats work
 * on. Broken rules go through requireThat or number, which throw FormatError. A reader wraps its
 * whole load in tryLoading, which turns that exception into one report and a false.
 */
#include "platform/engine/AssetFile.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Files.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <cmath>
#include <map>

namespace qm {
namespace {

constexpr int kMaxDepth = 8;
constexpr double kMaxMagnitude = 1e6;

// Attributes stay text, except true and false. An element with x="1" and two key children becomes
// x: "1" and keys: [{}, {}]; a single child still makes an array.
Value toValue(const pugi::xml_node& element, int depth) {
    requireThat(depth < kMaxDepth, "elements are nested too deeply");
    Value::Object members;
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        const std::string_view text = attribute.value();
        members[attribute.name()] = text == "true" || text == "false" ? Value(text == "true") : Value(text);
    }
    std::map<std::string, Value::Array> lists;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_element)
            lists[child.name()].push_back(toValue(child, depth + 1));
    }
    // Comes after the attributes, so a list replaces an attribute of the same name.
    for (auto& [name, list] : lists)
        members[name + 's'] = std::move(list);
    return members;
}

} // namespace

void requireThat(bool holds, const char* complaint) {
    if (!holds)
        throw FormatError(complaint);
}

std::string readAsset(std::string_view path) {
    auto bytes = Files::fun_Instance().read(path);
    requireThat(bytes.has_value(), "no such file");
    return std::move(*bytes);
}

std::string pathBeside(std::string_view path, std::string_view name) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0: the folder is empty.
    // "a/b.xml" and "c.png" give "a/c.png".
    return std::string(path.substr(0, path.rfind('/') + 1)).append(name);
}

Value parseXml(std::string_view xml, std::string_view rootName) {
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    requireThat(result, result.description());
    requireThat(document.document_element().name() == rootName, "it is another kind of file");
    return toValue(document.document_element(), 0);
}

double number(const Value& element, std::string_view key, double absent) {
    if (!element.has(key))
        return absent;
    const auto value = element[key].get<double>();
    // Written as a negated comparison so that NaN fails too.
    if (!value || !(std::abs(*value) <= kMaxMagnitude))
        throw FormatError(fmt::format("\"{}\" is not a usable number", key));
    return *value;
}

bool tryLoading(std::string_view kind, std::string_view path, const std::function<void()>& load) {
    try {
        load();
        return true;
    } catch (const std::runtime_error& error) {
        // Other exceptions than runtime errors pass through to the caller.
        reportMissing(kind, fmt::format("{} ({})", path, error.what()));
        return false;
    }
}

} // namespace qm
