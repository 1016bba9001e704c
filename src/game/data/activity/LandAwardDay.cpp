/*
 * Turns one row of the sign-in table into the single reward that the day shows. The columns are
 * tried in the order coins, premium money, props, equipment, card, fragment, and the first one set
 * wins, so a row with both coins and props shows the coins alone. Names, texts and pictures then
 * come from the language texts or the static row of that kind.
 */
#include "game/data/activity/LandAwardDay.h"

#include "frame/managers/NativeDbManager.h"
#include "platform/zq/LanguageProperties.h"
#include "util/Text.h"

namespace qm {

std::optional<LandAwardDay> LandAwardDay::of(const LandAwardRow& row) {
    LandAwardDay day{.sysId = row.sysId, .multiple = row.multiple, .vipLevel = row.vipLevel};
    // Takes just the first pair of a list. It writes to `day` only on success, so an empty column
    // leaves `id` at 0 for the next one tried.
    const auto firstPair = [&](std::string_view pairs) -> bool {
        const auto items = parseIdCounts(pairs);
        if (items.empty())
            return false;
        day.id = items.front().id;
        day.num = items.front().num;
        return true;
    };
    // Runs after `firstPair` has set `id` and `num`. The values are positional and must follow the
    // field order of `LandAwardDay`.
    const auto asCard = [&](SignInKind kind) {
        const CardRow& card = staticData().CardData.orBlank(day.id);
        day = {day.sysId, kind,      day.id,          day.num,      card.image,
               card.type, card.name, card.background, day.multiple, day.vipLevel};
    };
    if (row.gold > 0) {
        day.type = SignInKind::gold;
        day.num = row.gold;
        day.name = zq::text("friend.point");
        day.intro = zq::text("lchar_jin_bi_miao_shu");
    } else if (row.money > 0) {
        day.type = SignInKind::money;
        day.num = row.money;
        day.name = zq::text("company.donate.type1");
        day.intro = zq::text("lchar_huang_jin_miao_shu");
    } else if (firstPair(row.props)) {
        const PropsRow& prop = staticData().PropsData.orBlank(day.id);
        day.type = SignInKind::prop;
        day.pic = prop.pic;
        day.name = prop.name;
        day.intro = prop.remark;
    } else if (firstPair(row.equipment)) {
        const EquipmentRow& equipment = staticData().EquipmentData.orBlank(day.id);
        day.type = SignInKind::equipment;
        day.pic = equipment.pic;
        day.name = equipment.name;
        day.intro = equipment.remark;
    } else if (firstPair(row.card)) {
        asCard(SignInKind::card);
    } else if (firstPair(row.fragment)) {
        asCard(SignInKind::fragment);
    } else {
        return std::nullopt;
    }
    return day;
}

} // namespace qm
