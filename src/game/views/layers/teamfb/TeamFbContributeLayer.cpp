/*
 * Draws a window with a title, three column heads and the player's own rank and share, and
 * rebuilds the ranking between them on each refresh. The rows live in a node of their own, so that
 * they can be cleared without touching the fixed texts. A refresh takes the selected dungeon from
 * the logic and its ranking from the player's data.
 */
#include "game/views/layers/teamfb/TeamFbContributeLayer.h"

#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/teamfb/TeamFbInfo.h"
#include "game/logic/TeamFbLogic.h"
#include "platform/zq/LanguageProperties.h"

#include <array>

namespace qm {
namespace {

constexpr Vec2 kWindow{480, 300};
constexpr Vec2 kTitle{480, 530};
constexpr double kColumnsY = 480;
constexpr double kPlaceX = 300;
constexpr double kNameX = 480;
constexpr double kShareX = 660;
constexpr double kFirstRowY = 446;
constexpr double kRowPitch = 28;
constexpr Vec2 kOwnRank{330, 110};
constexpr Vec2 kOwnShare{630, 110};
/// The first three places: yellow, sky blue and green, outlined so that they read on the cream of the list.
constexpr std::array<Color, 3> kTopColours{Color{238, 236, 4}, Color{32, 237, 255}, Color{45, 245, 0}};

// The key is translated but the value goes in as it stands, so a share must bring its own percent
// sign, as in "0%".
std::string summary(std::string_view key, std::string_view value) {
    return zq::text(key) + ":" + std::string(value);
}

} // namespace

// Closing only hides the window, so its labels live on and can be refreshed while it is out of
// sight.
TeamFbContributeLayer::TeamFbContributeLayer(TeamFbLogic& logic)
    : WindowDialog({.picture = ui::kWideWindowPicture, .place = kWindow, .closing = Closing::Anywhere},
                   [this] { setVisible(false); }),
      logic_(logic) {
    ui::createSprite({.pic = "teamfb_ui/rank_bg.png", .pos = kWindow + Vec2{0, 40}, .parent = this});
    for (const Vec2 place : {kOwnRank, kOwnShare})
        ui::createSprite({.pic = "common/sort/a_filter_s.png", .pos = place, .scale = 0.8, .parent = this});
    ui::createLabel(
        {.language = "lchar_gong_xian_bang", .size = 26, .color = COLOR::FONT4, .pos = kTitle, .parent = this});
    const auto column = [this](std::string_view key, double x) {
        ui::createLabel({.language = key, .size = 24, .color = COLOR::FONT4, .pos = {x, kColumnsY}, .parent = this});
    };
    column("lchar_pai_ming", kPlaceX);
    column("lchar_ming_zi", kNameX);
    column("lchar_gong_xian", kShareX);
    updateLayer_ = add();
    lab_myRank_ = ui::createLabel({.txt = summary("lchar_wo_de_pai_ming", "--"),
                                   .size = 22,
                                   .color = COLOR::WHITE,
                                   .stroke = 1,
                                   .pos = kOwnRank,
                                   .parent = this});
    lab_myContribute_ = ui::createLabel({.txt = summary("lchar_gong_xian", "0%"),
                                         .size = 22,
                                         .color = COLOR::WHITE,
                                         .stroke = 1,
                                         .pos = kOwnShare,
                                         .parent = this});
}

void TeamFbContributeLayer::fun_Refresh() {
    // Cleared before the selection is checked, so that the rows of an earlier dungeon do not stay
    // when none is selected.
    updateLayer_->removeAllChildren();
    const TeamFbListItemInfo* dungeon = logic_.selected();
    if (!dungeon)
        return;
    const auto& ranks = player().TeamFbInfo->contributeRank;
    // The id is read only after selected() gave a dungeon; this relies on an id being set whenever
    // there is one.
    const auto ranking = ranks.find(*logic_.selectedTeamId);
    // A dungeon without a ranking gets no rows, but the player's own rank and share are still
    // written below, as they come from the dungeon's entry.
    if (ranking != ranks.end()) {
        double y = kFirstRowY;
        // The order of the vector is the ranking; nothing is sorted here. Rows go down from 446 in
        // steps of 28, so the first three lie at 446, 418 and 390.
        for (std::size_t place = 0; place < ranking->second.size(); ++place, y -= kRowPitch) {
            const TeamFbContribution& member = ranking->second[place];
            // The length of the colour table decides how many places stand out. The table is read
            // only while this holds, so the fourth member, at place 3, takes the plain colour and
            // no outline.
            const bool top = place < kTopColours.size();
            const auto cell = [&](std::string text, double x) {
                ui::createLabel({.txt = std::move(text),
                                 .size = 22,
                                 .color = top ? kTopColours[place] : COLOR::FONT1,
                                 .stroke = top ? 2.0 : 0.0,
                                 .maxWidth = 170,
                                 .pos = {x, y},
                                 .parent = updateLayer_.get()});
            };
            cell(ui::textOf("teamfb.contribute.place", place + 1), kPlaceX);
            cell(member.nickname, kNameX);
            cell(std::to_string(member.contribution), kShareX);
        }
    }
    lab_myRank_->setText(summary("lchar_wo_de_pai_ming", std::to_string(dungeon->rank)));
    lab_myContribute_->setText(summary("lchar_gong_xian", std::to_string(dungeon->contribution) + "%"));
}

} // namespace qm
