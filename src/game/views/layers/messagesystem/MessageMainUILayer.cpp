/*
 * Builds a menu of three buttons, each leading to one kind of message and carrying a badge, all
 * laid out from one table. The place in that table is the key shared by the buttons, the badges
 * and the tap handler. fun_Inited requests the counts, and fun_RefreshMsgNum reads them from
 * messageInfo() to set the badges, which stay hidden until then. A tap looks at the same counts
 * and either shows a text or asks the logic for the category's screen.
 */
#include "game/views/layers/messagesystem/MessageMainUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/message/MessageMainInfo.h"
#include "game/logic/MessageLogic.h"
#include "platform/engine/widgets/Button.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

struct Category {
    std::string_view screen;
    std::string_view stem;
    int MessageMainInfo::*total;
    int MessageMainInfo::*fresh;
    /// The key of the text shown when it holds nothing.
    std::string_view empty;
};

// The order here fixes the order on screen and the tags 1 to 3. buttons_ and badges_ have three
// slots each, so a new row needs them to grow too.
constexpr std::array<Category, 3> kCategories{{
    {"msgFriend", "message_ui/friendcase", &MessageMainInfo::friendMsgNum, &MessageMainInfo::friendMsgNew,
     "message.friend.empty"},
    {"msgRevenge", "message_ui/revenge", &MessageMainInfo::revengeMsgNum, &MessageMainInfo::revengeMsgNew,
     "revenge.empty"},
    {"msgSystem", "message_ui/message", &MessageMainInfo::systemMsgNum, &MessageMainInfo::systemMsgNew,
     "message.system.empty"},
}};

// Places 0, 1 and 2 put the buttons' middles at x 210, 480 and 750.
constexpr double kFirstX = 210;
constexpr double kPitch = 270;
constexpr double kButtonsY = 300;
/// From a button's middle.
constexpr Vec2 kBadge{92, 128};

Action hopsAndPulses() {
    const auto hop = [](double seconds) { return act::jumpBy(seconds, {}, 10); };
    const auto grow = [] { return act::scaleBy(0.5, 1.2); };
    const auto shrink = [] { return act::scaleBy(0.5, 1 / 1.2); };
    return act::parallel({act::forever(act::sequence({hop(0.5), hop(0.5), hop(0.5), hop(0.5), hop(1.5)})),
                          act::forever(act::sequence({grow(), shrink(), grow(), shrink(), act::delay(1.5)}))});
}

} // namespace

MessageMainUILayer::MessageMainUILayer(MessageLogic& logic) : BaseTitleBodyLayer(kScreen), logic_(logic) {
    returnTo("Main");
    ui::addBackdrop(*this, "message_ui/msg_bg1.jpg");
    for (int place = 0; place < std::ssize(kCategories); ++place) {
        const Category& category = kCategories[place];
        const Vec2 middle{kFirstX + place * kPitch, kButtonsY};
        buttons_[place] = ui::createButton({.stem = category.stem, .tag = place + 1, .pos = middle, .parent = this},
                                           onRelease([this, place] { open(place); }));
        badges_[place] =
            ui::createSprite({.pic = "top_ui/msg1_new.png", .pos = middle + kBadge, .scale = 0.5, .parent = this});
        badges_[place]->setVisible(false);
    }
}

void MessageMainUILayer::fun_Inited() {
    logic_.fun_GetMsgCount();
}

void MessageMainUILayer::fun_enter(int) {
    fun_onEnterAction(0.2);
    tutorial().show_newer({TutorialStep::MailCategories});
}

void MessageMainUILayer::fun_exit(int) {
    fun_onExitActionWith();
}

void MessageMainUILayer::fun_RefreshMsgNum() {
    const MessageMainInfo& mail = messageInfo();
    for (int place = 0; place < std::ssize(kCategories); ++place) {
        Sprite& badge = *badges_[place];
        const bool fresh = mail.*kCategories[place].fresh != 0;
        // A refresh can catch the badge in the middle of a hop or pulse. The actions work relative
        // to the present state, so the old loops are stopped and scale and place reset before new
        // ones start.
        badge.stopAllActions();
        badge.setScale(0.5);
        badge.setPosition(buttons_[place]->position() + kBadge);
        badge.setVisible(fresh);
        if (!fresh)
            continue;
        buttons_[place]->setEnabled(true);
        buttons_[place]->setBright(true);
        badge.run(hopsAndPulses());
    }
}

void MessageMainUILayer::open(int place) {
    playEffect(Effect::NormalCommit);
    const Category& category = kCategories[place];
    // The total decides here, not the number of new ones, so a category with only old messages
    // still opens.
    if (messageInfo().*category.total == 0)
        return ui::pop::show(zq::text(category.empty));
    logic_.fun_CreateUiLayer(category.screen);
}

} // namespace qm
