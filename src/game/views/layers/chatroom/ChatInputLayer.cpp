/*
 * Takes the player's text, checks it against the rules of the current channel and sends it through
 * ChatLogic. The channel is ChatLogic's mSendTag, which is read at the moment of sending, while
 * the private partner is kept here in target_. World messages also draw on an allowance that is
 * loaded from the user config and saved back after each one.
 */
#include "game/views/layers/chatroom/ChatInputLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/UserConfigManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/logic/ChatLogic.h"
#include "platform/native/ui/Toast.h"
#include "util/LocalTime.h"
#include "util/Text.h"

namespace qm {
namespace {

constexpr Vec2 kEditPlace{398, 44};
constexpr Size kEditSize{765, 36};
constexpr Vec2 kSendPlace{866, 44};
constexpr Vec2 kTargetPlace{82, 152};
constexpr double kTargetWidth = 120;

std::string today() {
    return LocalTime().getDateStr();
}

} // namespace

ChatInputLayer::ChatInputLayer(std::function<void(ChatChannel)> onChannel) : onChannel_(std::move(onChannel)) {
    // Each new input layer starts on the company channel, whatever was chosen before.
    logic<ChatLogic>().mSendTag = ChatChannel::Company;
    const std::optional<WorldMessageAllowance>& stored = UserConfigManager::fun_Instance().Data.worldMessage;
    // With nothing stored, a new allowance starts from today and the present time.
    world_ = stored.value_or(WorldMessageAllowance{.resetTime = today(), .sayTime = nowSeconds()});

    EditMessage = ui::createEditBox({.size = kEditSize,
                                     .pic = "chatsystemui/input_bg.png",
                                     .holder = {.txt = zq::text("chat.input.hint")},
                                     .length = kLongestChatText,
                                     .content = {.fontcolor = COLOR::FONT1},
                                     .pos = kEditPlace,
                                     .parent = this});
    ui::createButton({.stem = "common/btn/a_normalbtn",
                      .font = {{.txt = zq::text("lchar_fa_song"), .size = 24, .color = COLOR::FONT4}},
                      .pos = kSendPlace,
                      .parent = this},
                     onRelease([this] {
                         playEffect(Effect::NormalCommit);
                         send();
                     }));
}

// The partner is stored first, because showTarget reads the name from it. The channel itself is
// not switched here: onChannel_ tells the owner that private chat is wanted.
void ChatInputLayer::update_ChatInputLayer(const ChatPartner& target) {
    target_ = target;
    showTarget();
    onChannel_(ChatChannel::Private);
}

// Called when a name is first shown. The label is a child of the plate, so hiding the plate hides
// both.
void ChatInputLayer::addTargetLabel() {
    btn_PrivateChatName = ui::createSprite({.pic = "chatsystemui/playername.png", .pos = kTargetPlace, .parent = this});
    targetName_ = ui::createLabel({.size = 20,
                                   .maxWidth = kTargetWidth,
                                   .pos = btn_PrivateChatName->size().center(),
                                   .parent = btn_PrivateChatName.get()});
}

void ChatInputLayer::showTarget() {
    if (!btn_PrivateChatName)
        addTargetLabel();
    targetName_->setText(target_.name);
    btn_PrivateChatName->setVisible(true);
}

void ChatInputLayer::hideTarget() {
    if (btn_PrivateChatName)
        btn_PrivateChatName->setVisible(false);
}

/// A world message is counted only once it goes: a refused one uses up nothing.
std::optional<std::string> ChatInputLayer::refusal(ChatChannel channel, std::string_view text) {
    if (channel == ChatChannel::Private && target_.name.empty())
        return zq::text("chat.private.none");
    if (channel == ChatChannel::World) {
        // Renewed before the count is read, so that an allowance used up on an earlier day doesn't
        // block today's message.
        world_.renew(today(), nowSeconds());
        if (world_.num <= 0)
            return zq::text("chat.world.spent");
        // Reached only with messages left, so the player is told to wait only when waiting helps.
        if (const std::int64_t wait = world_.wait(nowSeconds()); wait > 0)
            return ui::textOf("chat.world.wait", wait);
    }
    // A companyId of 0 means that the player is in no company.
    if (channel == ChatChannel::Company && userInfo().companyId == 0)
        return zq::text("chat.company.none");
    // send passes the trimmed text, so a message of spaces alone counts as empty.
    if (text.empty())
        return zq::text("chat.input.empty");
    // Counts characters, not bytes: three Chinese characters take 9 bytes in UTF-8 but have length
    // 3.
    if (const int length = utf8len(text); length > kLongestChatText)
        return ui::textOf("chat.input.long", length);
    return std::nullopt;
}

void ChatInputLayer::send() {
    ChatLogic& chat = logic<ChatLogic>();
    const ChatChannel channel = chat.mSendTag;
    // A copy, because the box is emptied below while this text is still needed to restore a
    // refused message.
    const std::string typed = EditMessage->text();
    if (const std::optional<std::string> refused = refusal(channel, trimmed(typed)))
        return ui::pop::show(*refused);
    if (channel == ChatChannel::World) {
        // Spent only after refusal has let the message through, and stored at once so that the
        // count outlives this layer.
        world_.spend(nowSeconds());
        UserConfigManager::fun_Instance().updateWorldMessage(world_);
    }
    const bool isPrivate = channel == ChatChannel::Private;
    const std::optional<SentRequest> sent =
        chat.fun_SendChat(channel, target_.wireId(), isPrivate ? privateContent(target_.name, typed) : typed);
    // A text that the server refuses comes back, unless the player has begun another.
    if (sent) {
        // The text is captured by value, since the answer comes after send has returned. The box
        // is tested at that later time, which protects what the player has typed since.
        sent->onRefused(*this, [this, typed] {
            if (EditMessage->text().empty())
                EditMessage->setText(typed);
        });
    }
    // Puts the partner's name back on view if hideTarget had hidden it.
    if (isPrivate)
        showTarget();
    EditMessage->setText("");
}

} // namespace qm
