/*
 * Lays out one chat message as a name with a wrapped text to its right. The constructor first
 * settles the words and colours, then creates both labels, and places them only once their
 * measured sizes are known, since the height of the row depends on how the text wraps.
 */
#include "game/views/layers/chatroom/ChatScrollItemLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/logic/ChatLogic.h"
#include "game/views/public/layer/ButtonLayer.h"
#include "rules/ChatRules.h"

#include <algorithm>

namespace qm {
namespace {

constexpr double kRowWidth = 780;
constexpr double kTextRoom = 770;
constexpr double kGap = 15;
constexpr double kFontSize = 24;

struct Colours {
    Color name;
    Color content;
};

Colours coloursOf(ChatChannel tag) {
    switch (tag) {
    case ChatChannel::Private:
        return {{220, 9, 200}, {220, 9, 200}};
    case ChatChannel::Company:
        return {{3, 240, 245}, {3, 240, 245}};
    case ChatChannel::Loudspeaker:
        return {{240, 170, 5}, {0, 255, 0}};
    default:
        return {COLOR::YELLOW, Color::white()};
    }
}

} // namespace

ChatScrollItemLayer::ChatScrollItemLayer(const ChatMessage& message) {
    const bool mine = message.name == userInfo().nickname;
    std::string nameLine = message.name + ":";
    std::string text = message.content;
    if (message.tag == ChatChannel::Private) {
        // Content that does not split is shown whole, under the sender's name.
        if (std::optional<PrivateContent> split = splitPrivateContent(message.content)) {
            if (mine)
                nameLine = "@" + split->target + ":";
            text = std::move(split->text);
        }
    }
    const auto [nameColour, contentColour] = coloursOf(message.tag);

    auto& name = add<ButtonLayer>();
    Label& nameLabel = ui::createLabel({.txt = nameLine,
                                        .size = kFontSize,
                                        .color = nameColour,
                                        .stroke = 1,
                                        .anchor = Anchor::topLeft,
                                        .parent = &name});
    const double nameWidth = nameLabel.size().width;
    // The text wraps within what the name leaves of 770 points: a name 155 wide leaves 770 - 155 -
    // 15 = 600. The lower bound of 24 keeps the width positive beside a very long name.
    Label& content = ui::createLabel({.txt = text,
                                      .size = kFontSize,
                                      .color = contentColour,
                                      .stroke = 1,
                                      .dimensions = {std::max(kTextRoom - nameWidth - kGap, kFontSize), 0},
                                      .anchor = Anchor::topLeft,
                                      .parent = this});
    const double height = std::max(content.size().height, nameLabel.size().height);
    Size = {kRowWidth, height + 2 * kMargin};
    setSize({kRowWidth, height});

    name.initSize(nameLabel.size());
    // The button is placed by its middle and the label by its top left corner. With a name of 100
    // by 30 in a row 60 high, the button goes to (50, 45) and the label to (-50, 15) within it,
    // which brings the corner to (0, 60).
    name.setPosition(Vec2(nameWidth / 2, height - nameLabel.size().height / 2));
    nameLabel.setPosition(Vec2(-nameWidth / 2, nameLabel.size().height / 2));
    content.setPosition({nameWidth + kGap, height});
    // The listener owns a copy of the partner, because the message is only borrowed for the
    // constructor.
    if (!mine && message.memberId) {
        name.setListener([target = ChatPartner{*message.memberId, message.name, true}] {
            logic<ChatLogic>().fun_PrivateChat(target);
        });
    }
}

} // namespace qm
