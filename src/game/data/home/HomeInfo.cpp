/*
 * Builds the home card from a reply, with language texts in place of empty strings and counts
 * above zero read as flags.
 */
#include "game/data/home/HomeInfo.h"

#include "platform/core/Value.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {
namespace {

std::string textOr(const Value& value, std::string_view fallbackKey) {
    const std::string text = value.toString();
    // The test is on the converted text, so a text of spaces alone is kept.
    return text.empty() ? zq::text(fallbackKey) : text;
}

} // namespace

HomeInfo HomeInfo::read(const Value& reply) {
    return {.companyId = reply["companyId"].toInt(),
            .companyName = textOr(reply["companyName"], "empty.comany"),
            .sign = textOr(reply["sign"], "empty.sign"),
            .hasMsg = reply["hasMsg"].toInt() > 0,
            .hasGift = reply["hasGift"].toInt() > 0};
}

} // namespace qm
