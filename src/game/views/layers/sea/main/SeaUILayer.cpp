/*
 * Joins the sea map, the bottom bar and the dialogs to the requests sent through `SeaLogic`. A tap
 * on a house runs a chain: the adventure request, a trip if one is due, the team dialog, the
 * helper request, if needed a card request, and then the ready screen. A tap on a box asks for its
 * reward and shows it. `mapX` holds the scroll position outside the map, so it must be written
 * together with the map's own position. The callbacks read `seaInfo()`, which must already hold
 * the new state when they run.
 */
#include "game/views/layers/sea/main/SeaUILayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/ui/Backdrop.h"
#include "game/data/sea/SeaMainInfo.h"
#include "game/logic/SeaLogic.h"
#include "game/nethandle/SeaNetHandle.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/sea/main/SeaMapLayer.h"
#include "game/views/layers/sea/main/SeaOptionLayer.h"
#include "game/views/layers/sea/main/SeaRewardDialogLayer.h"
#include "game/views/layers/sea/main/SeaViewTeamDialogLayer.h"
#include "game/views/layers/sea/ready/SeaReadyUILayer.h"
#include "game/views/layers/sea/rule/SeaResetDialogLayer.h"
#include "game/views/layers/sea/rule/SeaRuleDialogLayer.h"
#include "platform/engine/nodes/Sprite.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int kMapZ = 0;
constexpr int kOptionZ = 5;
constexpr int kDialogZ = 10;

SeaLogic& sea() {
    return logic<SeaLogic>();
}

} // namespace

SeaUILayer::SeaUILayer() : BaseLayer(kScreen) {
    returnTo("Main");
    ui::addBackdrop(*this, "sea/sea_bg.jpg").setZOrder(-1);
    addMap();
    optionLayer = addChild(
        std::make_unique<SeaOptionLayer>(SeaOptionLayer::Actions{.rule = [this] { openRule(); },
                                                                 .market = [] { rootContainer().fun_Show("SeaShop"); },
                                                                 .reset = [this] { openResetProgress(); }}),
        kOptionZ);
    // A drag moves the map by the finger's horizontal way; new touches are accepted only while the
    // screen is shown.
    listenTouches({.began = [this](const Touch&) { return isShown(); },
                   .moved = [this](const Touch& touch) { dragMap(touch.delta().x); },
                   .seesThroughChildren = true});
}

// Also used after a reset, so it places the new map at the current `mapX`.
void SeaUILayer::addMap() {
    mapLayer = addChild(std::make_unique<SeaMapLayer>([this](int postId) { houseClick(postId); },
                                                      [this](int postId) { startOpenBox(postId); }),
                        kMapZ);
    mapLayer->setPosition(mapX, 0);
}

void SeaUILayer::fun_Inited() {
    // Without its posts the map has nothing to offer.
    leaveIfRefused(sea().fun_MainListSend());
}

void SeaUILayer::fun_enter(int) {
    fun_onEnterActionWith();
}

void SeaUILayer::fun_exit(int tag) {
    stayIfAsked(tag);
    fun_onExitActionWith();
}

void SeaUILayer::dragMap(double dx) {
    // The clamped value is what is kept, so a drag past the end leaves nothing to undo: from
    // -1490, a move of -30 gives -1500, and the next move back takes effect at once.
    mapX = std::clamp(mapX + dx, -SeaMapLayer::kMostScroll, 0.0);
    mapLayer->setPositionX(mapX);
}

// Jumps to a fixed view for each group of posts. The last branch takes posts from 12 on, and also
// any id below 1; there house 12 stands at 1752 - 1500 = 252.
void SeaUILayer::moveMapLayer(int postId) {
    if (postId >= 1 && postId <= 4)
        mapX = 0;
    else if (postId >= 5 && postId <= 8)
        mapX = -655;
    else if (postId >= 9 && postId <= 11)
        mapX = -1295;
    else
        mapX = -SeaMapLayer::kMostScroll;
    mapLayer->setPositionX(mapX);
}

// Fills map and bar from the store, and expects the list of posts to be in it.
void SeaUILayer::MainCallback() {
    const SeaMainInfo& info = seaInfo();
    const SeaStatusEntity& current = info.getCurPost();
    mapLayer->initLayer(info.seaStatusInfos, current);
    moveMapLayer(current.id);
    optionLayer->refreshInfo(info.resetNum);
}

void SeaUILayer::houseClick(int postId) {
    sea().fun_AdventureSend(
        postId, {this, [this, postId](const SeaAdventure& adventure) { AdventureCallback(postId, adventure); }});
}

// The first visit to a newly opened post plays the vehicle's trip before the team dialog;
// otherwise, or for an unknown post, the dialog opens directly.
void SeaUILayer::AdventureCallback(int postId, const SeaAdventure& adventure) {
    const SeaStatusEntity* post = seaInfo().post(postId);
    if (!post || !post->isToolRun)
        return openViewTeam(postId, adventure);
    // Taps stay off during the trip, so that a second tap can't start another one; `runToPath`
    // calls back even without a vehicle, which turns them on again.
    mapLayer->setAllTouchEnabled(false);
    // The adventure is copied, because the trip ends long after this call has returned.
    mapLayer->runToPath(postId, [this, adventure, postId] {
        mapLayer->setAllTouchEnabled(true);
        // Ends the travel in the store before the dialog looks the post up again.
        seaInfo().endTravel(postId);
        openViewTeam(postId, adventure);
    });
}

// Replaces an open team dialog, so there is at most one. A post missing from the store is shown as
// locked.
void SeaUILayer::openViewTeam(int postId, const SeaAdventure& adventure) {
    removeNode(viewTeamLayer);
    const SeaStatusEntity* post = seaInfo().post(postId);
    auto dialog = std::make_unique<SeaViewTeamDialogLayer>([this, postId] { jumpToReady(postId); },
                                                           [this] { removeNode(viewTeamLayer); });
    dialog->setPosition(kDesignSize.center());
    viewTeamLayer = addChild(std::move(dialog), kDialogZ);
    viewTeamLayer->initLayer(postId, adventure, post ? post->status : SeaPostStatus::Locked);
}

void SeaUILayer::jumpToReady(int postId) {
    removeNode(viewTeamLayer);
    // The helpers that the server sends after a reset, unasked, open nothing.
    sea().fun_HelperSend({this, [this, postId] { HelperCallback(postId); }});
}

// An empty list means that no card needs its health worked out, so the extra request is skipped;
// otherwise the ready screen waits for the answer.
void SeaUILayer::HelperCallback(int postId) {
    const std::string ids = seaInfo().getNeedCalcHpCards();
    if (ids.empty())
        openReady(postId);
    else
        sea().fun_CalcCardSend(ids, {this, [this, postId] { CalcCardCallback(postId); }});
}

void SeaUILayer::CalcCardCallback(int postId) {
    openReady(postId);
}

void SeaUILayer::openReady(int postId) {
    // If another kind of screen or none comes back, nothing is set up.
    if (auto* ready = dynamic_cast<SeaReadyUILayer*>(rootContainer().fun_Show("SeaReady"))) {
        ready->setReturnType("SeaMain");
        ready->initLayer(postId);
    }
}

void SeaUILayer::startOpenBox(int postId) {
    sea().fun_RewardSend(postId, {this, [this, postId](const NetModule::sea::SeaRewardReply& reward) {
                                      RewardCallback(postId, reward);
                                  }});
}

void SeaUILayer::RewardCallback(int postId, const NetModule::sea::SeaRewardReply& reward) {
    removeNode(rewardLayer);
    auto dialog = std::make_unique<SeaRewardDialogLayer>([this] { removeNode(rewardLayer); });
    dialog->setPosition(kDesignSize.center());
    rewardLayer = addChild(std::move(dialog), kDialogZ);
    // The gold lies inside the nested reward, but the rare metal beside it, so they are passed
    // separately from the lists.
    rewardLayer->initLayer(reward.reward.gold, reward.rareMetal, reward.reward);
    // Rebuilds the box from its stored state, so the store must have recorded the opening by now.
    mapLayer->refreshBox(postId);
}

void SeaUILayer::openRule() {
    removeNode(ruleLayer);
    auto dialog = std::make_unique<SeaRuleDialogLayer>([this] { removeNode(ruleLayer); });
    dialog->setPosition(kDesignSize.center());
    ruleLayer = addChild(std::move(dialog), kDialogZ);
}

// Only opens the question; the request goes out when the dialog calls `startResetProgress`.
void SeaUILayer::openResetProgress() {
    removeNode(resetDialogLayer);
    auto dialog = std::make_unique<SeaResetDialogLayer>([this] { startResetProgress(); },
                                                        [this] { removeNode(resetDialogLayer); });
    dialog->setPosition(kDesignSize.center());
    resetDialogLayer = addChild(std::move(dialog), kDialogZ);
}

// Nothing changes on the screen here; map and count are renewed in `ResetCallback`.
void SeaUILayer::startResetProgress() {
    sea().fun_ResetSend();
}

// Builds a new map instead of updating the old one, on which clouds once hidden would stay hidden.
void SeaUILayer::ResetCallback() {
    const SeaMainInfo& info = seaInfo();
    optionLayer->refreshInfo(info.resetNum);
    mapLayer->removeBtnTouch();
    removeNode(mapLayer);
    // Must precede `addMap`, which reads it to place the map.
    mapX = 0;
    addMap();
    const SeaStatusEntity& current = info.getCurPost();
    mapLayer->initLayer(info.seaStatusInfos, current);
    moveMapLayer(current.id);
}

// `postId` is the post just finished. For 4, the view stays at the left end, the first cloud goes,
// house 5 fades in and box 4 is renewed; for 15, the arrow goes and box 15 is renewed.
void SeaUILayer::openNextPost(int postId) {
    moveMapLayer(postId);
    mapLayer->refreshClound(postId + 1);
    mapLayer->refreshPost(postId + 1);
}

} // namespace qm
