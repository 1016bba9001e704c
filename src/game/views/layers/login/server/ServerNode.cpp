/*
 * Draws a row with its marker, name and status, and stores the server as the chosen one when the
 * row is tapped. The look of a status comes from getStatusVar and is applied by showStatus, which
 * StartGameLayer uses for its own label as well.
 */
#include "game/views/layers/login/server/ServerNode.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Factories.h"
#include "game/logic/AccountLoginLogic.h"

#include <fmt/format.h>

namespace qm {
namespace {

constexpr double kMiddle = ServerNode::kSize.height / 2;
constexpr Vec2 kMarkerPlace{40, kMiddle};
constexpr Rect kFaceCut{25, 25, 150, 150};
constexpr Color kLightOrange{255, 209, 134};

struct StatusLook {
    std::string_view textKey;
    Color color;
};

StatusLook getStatusVar(ServerStatus status) {
    switch (status) {
    case ServerStatus::Closed:
        return {"char_guan_bi", COLOR::BLACK};
    case ServerStatus::Full:
        return {"char_bao_man", {255, 94, 0}};
    case ServerStatus::Maintenance:
        return {"char_wei_hu", {166, 166, 166}};
    case ServerStatus::Recommended:
        return {"char_tui_jian", {255, 0, 0}};
    case ServerStatus::NewZone:
        return {"char_xin_qu", kLightOrange};
    // A status without a case above lands here, so there is a text and a colour for it too.
    default:
        return {"char_tong_chang", COLOR::GREEN};
    }
}

} // namespace

ServerNode::ServerNode(const ServerEntry& server) : Node(kSize) {
    // The lambda holds a copy of the entry, so a later tap does not depend on the list that the
    // row was built from.
    ui::createButton({.norPic = "login/sever1_n.png", .pos = kSize.center(), .parent = this}, onRelease([server] {
                         playEffect(Effect::CloseButton);
                         // Stored first, because selectServer is not told which server it is
                         // about.
                         settings().CurrentServer = server;
                         logic<AccountLoginLogic>().selectServer();
                     }));

    const ZoneHistory history = settings().isGamezoneHistory(server.zoneTag);
    // The mark of the selected zone wins over a portrait; a zone with neither gets no marker. The
    // face is cut to 150 and scaled by 0.3 to 45, which fits the row's height of 55.
    if (history.selected)
        addAt<Sprite>(kMarkerPlace, "login/joinit.png");
    else if (history.portrait)
        addAt<Sprite>(kMarkerPlace, fmt::format("cards/player/{}.png", *history.portrait), kFaceCut).setScale(0.3);

    ui::createLabel({.txt = server.name,
                     .size = 24,
                     .fontName = FONT::TE_HEI,
                     .color = history.selected ? COLOR::YELLOW : kLightOrange,
                     .stroke = 1.5,
                     .maxWidth = 300,
                     .anchor = Anchor::left,
                     .pos = {80, kMiddle},
                     .parent = this});
    showStatus(ui::createLabel({.size = 22, .anchor = Anchor::right, .pos = {466, kMiddle}, .parent = this}),
               server.status);
}

void ServerNode::showStatus(Label& label, ServerStatus status) {
    const StatusLook look = getStatusVar(status);
    label.setText(zq::text(look.textKey));
    label.setFont(FONT::TE_HEI);
    label.setColor(look.color);
    // Both black and red are lost on dark wood without a light edge.
    const bool dark = look.color.g == 0;
    // Red (255, 0, 0) has no green and gets the light edge, while (255, 94, 0) gets the black one.
    // A new colour without green would count as dark too.
    label.setOutline(1.5, dark ? Color(255, 240, 210) : Color::black());
}

} // namespace qm
