/*
 * Builds a column of channel tabs and reports choices to its owner. A tap does not mark the tab by
 * itself: it goes through btn_Channel_Switch to onSwitch_, and the look changes only when
 * showChosen is called.
 */
#include "game/views/layers/chatroom/ChatChannelLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/data/ChatMessage.h"
#include "util/Log.h"

namespace qm {
namespace {

struct Tab {
    ChatChannel channel;
    std::string_view title;
};

// The order here is the order on screen, from the top down.
constexpr Tab kTabs[] = {
    {ChatChannel::World, "chatsystemui/sj_t.png"},
    {ChatChannel::Company, "chatsystemui/gs_t.png"},
    {ChatChannel::Loudspeaker, "chatsystemui/dlb_t.png"},
    {ChatChannel::Private, "chatsystemui/sl_t.png"},
};
constexpr double kTabStep = 84;
// Lifts the chosen tab above its neighbours, which stay at 0.
constexpr int kChosenZ = 1;

} // namespace

ChatChannelLayer::ChatChannelLayer(std::function<void(ChatChannel)> onSwitch) : onSwitch_(std::move(onSwitch)) {
    Vec2 place;
    for (const auto& [channel, title] : kTabs) {
        Button& tab = ui::createButton({.norPic = "chatsystemui/chat_btn.png",
                                        .disPic = "chatsystemui/chat_btn_s.png",
                                        .pos = place,
                                        .parent = this},
                                       onRelease([this, channel] {
                                           playEffect(Effect::NormalCommit);
                                           btn_Channel_Switch(channel);
                                       }));
        ui::createSprite({.pic = title, .pos = tab.size().center(), .parent = &tab});
        tabs_[channel] = tab;
        place.y -= kTabStep;
    }
}

void ChatChannelLayer::showChosen(ChatChannel tag) {
    // Checked before the loop, since an unknown tag would match no tab and leave them all
    // unmarked.
    if (!tabs_.contains(tag)) {
        cclog(this, zq::text("chat.log.bad_channel"));
        return;
    }
    for (const auto& [channel, tab] : tabs_) {
        const bool chosen = channel == tag;
        // Disabling does two jobs: it shows the disPic picture as the chosen look and stops a
        // second tap on the same channel.
        tab->setEnabled(!chosen);
        tab->setZOrder(chosen ? kChosenZ : 0);
    }
}

} // namespace qm
