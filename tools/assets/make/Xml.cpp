/*
 * Walks a recipe table recursively and builds a pugixml tree of the same shape, whose attributes
 * and children follow the order of the members.
 */
#include "tools/assets/make/Xml.h"

#include <pugixml.hpp>
#include <sstream>

namespace qm::assets {
namespace {

void fill(pugi::xml_node element, const Recipe& table) {
    for (const auto& member : table.members()) {
        const Recipe& value = member.value;
        if (value.isTable()) {
            fill(element.append_child(member.key.c_str()), value);
        } else if (value.isList()) {
            // Each item is filled as a table, so a list of plain values fails in members().
            for (const Recipe& item : value.list())
                fill(element.append_child(member.key.substr(0, member.key.size() - 1).c_str()), item);
        } else if (value.present()) {
            // text() refuses a flag, so its json(), true or false, is used instead.
            element.append_attribute(member.key.c_str()) = (value.isFlag() ? value.json() : value.text()).c_str();
        }
    }
}

} // namespace

std::string toXml(const char* rootName, const Recipe& table) {
    pugi::xml_document document;
    fill(document.append_child(rootName), table);
    std::ostringstream text;
    document.save(text, "  ");
    return std::move(text).str();
}

} // namespace qm::assets
