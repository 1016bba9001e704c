/*
 * Builds the reward popup in one pass and handles its closing. The button and a touch beside the
 * window share one closure, which ends in `fun_close`. There the player's level is compared with
 * the one stored at construction, and the level-up page is put on the popup's parent before the
 * popup removes itself.
 */
#include "game/views/layers/task/GetThingsLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/views/layers/container/LayerContainer.h"
#include "game/views/layers/task/ResultPage.h"
#include "game/views/layers/task/TaskResultLevelupLayer.h"
#include "game/views/public/layer/DialogParts.h"

namespace qm {
namespace {

constexpr int kPopupZ = 8;
// Higher than `kPopupZ`, because the level-up page and the popup are children of the same parent
// and the page has to lie on top.
constexpr int kLevelupZ = 50;
constexpr Vec2 kTitle{0, 152};
constexpr Vec2 kDivider{0, 118};
constexpr int kMostRewards = 3;
constexpr double kRewardsY = 30;
constexpr double kRewardPitch = 140;
constexpr Vec2 kToName{0, -86};
constexpr RewardFrame kFrame{.picture = "common/equip/a_eqitem0_bg.png", .scale = 1.6, .countScale = 0.6};

} // namespace

GetThingsLayer& GetThingsLayer::create(std::string_view title, const std::vector<RewardTuple>& rewards) {
    auto& popup = layerContainer().addAt<GetThingsLayer>(kDesignSize.center(), title, rewards);
    popup.setZOrder(kPopupZ);
    return popup;
}

GetThingsLayer::GetThingsLayer(std::string_view title, const std::vector<RewardTuple>& rewards) {
    // Stores the level that `fun_close` compares with. The level-up page appears only for a rise
    // that reaches the user info after this point, so the popup has to be made before that.
    oldInfo_.cacheOldUserInfo();
    const auto close = [this] { fun_close(); };
    dimAndCloseBeside(*this, close);
    ui::addWindowPicture(*this, ui::kWindowPicture);
    addTitle(title);

    // Limits the row before it is centred, so that hidden rewards do not shift it. Five rewards
    // give three cells at x -140, 0 and 140, two give -70 and 70, and an empty list gives none.
    const int count = std::min(static_cast<int>(rewards.size()), kMostRewards);
    for (int index = 0; index < count; ++index)
        addReward(rewards[index], {centredInRow(index, count, kRewardPitch), kRewardsY});

    ui::addWindowButton(*this, zq::text("common_qiding"), ui::WindowPlace::onlyButton,
                        onRelease([this, close] { scheduler::performWithDelayGlobal(*this, close, 0.05); }));
}

void GetThingsLayer::addTitle(std::string_view title) {
    ui::createLabel({.txt = title, .size = 30, .color = COLOR::FONT1, .maxWidth = 450, .pos = kTitle, .parent = this});
    addAt<Sprite>(kDivider, "message_ui/sys/a_msg_line.png").setScaleX(0.66);
}

// The reward is taken by value, so the changes made below to its mark and count stay in this cell
// and do not reach the caller's list.
void GetThingsLayer::addReward(RewardTuple reward, Vec2 place) {
    if (const CardRow* card = staticData().CardData.find(reward.cardId)) {
        reward.isFragment = cardMainInfo().getCardByCardMark(card->cardMark) != nullptr;
        reward.count = staticData().CardTypeData.orBlank(card->star).starSplitNum;
    }
    addRewardCell(*this, place, reward, kFrame);
    // The name may be 132 wide at a pitch of 140, which keeps 8 between the names of neighbouring
    // cells.
    ui::createLabel({.txt = reward.name,
                     .color = COLOR::FONT4,
                     .maxWidth = kRewardPitch - 8,
                     .pos = place + kToName,
                     .parent = this});
}

void GetThingsLayer::fun_close() {
    // Has to come before the removal, since it needs the popup's parent and position. The page
    // gets the old info, so it does not depend on the popup staying alive for that call.
    if (oldInfo_.oldLevel < userInfo().level)
        parent()->addAt<TaskResultLevelupLayer>(position(), oldInfo_, true).setZOrder(kLevelupZ);
    playEffect(Effect::CloseButton);
    removeFromParent();
}

} // namespace qm
