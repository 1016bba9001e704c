/*
 * Builds the sign-in window in stages and switches between its pages. Creation just registers the
 * window with the activity logic; the body follows when create_LandAwardUI is called, and built_
 * makes the calls that need a body return early until then. Pages are kept by activity id in
 * ActLayers, the sign-in's plain node among them, and one is visible at a time. A tap in the
 * column shows the sign-in at once, while for the other activities it first asks for their data.
 */
#include "game/views/layers/landaward/LandAwardUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/activity/ActivityMainInfo.h"
#include "game/logic/ActivityLogic.h"
#include "game/logic/LoginAwardLogic.h"
#include "game/views/layers/container/LayerContainer.h"
#include "game/views/layers/landaward/ActivityLayer.h"
#include "game/views/layers/landaward/LandAwardItem.h"
#include "game/views/layers/landaward/RewardIcon.h"
#include "game/views/layers/task/ResultPage.h"
#include "game/views/public/layer/ButtonLayer.h"
#include "game/views/public/layer/CommonConfirmLayer.h"
#include "game/views/public/layer/DialogParts.h"
#include "game/views/public/layer/LandAwardIntro.h"
#include "game/views/public/layer/TableScrollLayer.h"
#include "util/Log.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int kWindowZ = 10;
constexpr Vec2 kCentre{480, 320};
/// A touch that begins outside closes the window.
constexpr Rect kPanelArea{75, 50, 815, 515};

constexpr Vec2 kTitlePlace{550, 522};
constexpr Rect kColumn{104, 78, 120, 410};
constexpr Size kColumnButton{120, 82};

constexpr Vec2 kGridCorner{256, 96};
// With cells of 110, five fit the width of 570 and three rows the height of 340.
constexpr Size kGridView{570, 340};
constexpr Size kDayCell{110, 110};
constexpr int kDaysInRow = 5;
constexpr Vec2 kCountPlace{420, 466};
constexpr Vec2 kRulesPlace{736, 466};
constexpr int kPopupZ = 10;
constexpr int kPageZ = 3;

// The gift code's dialog: ten places in two rows of five, a reward at the place of its position, the places centred
// between the heading and the button.
constexpr int kGiftPlaces = 10;
// Ten places in rows of five give two rows, at a pitch of 90 both ways.
constexpr int kGiftsInRow = 5;
constexpr int kGiftRows = kGiftPlaces / kGiftsInRow;
constexpr Vec2 kGiftsMiddle{278, 217};
constexpr double kGiftPitch = 90;
constexpr Vec2 kGiftHeading{278, 352};

LoginAwardLogic& signIn() {
    return logic<LoginAwardLogic>();
}

} // namespace

LandAwardUILayer::LandAwardUILayer() : BaseLayer(kScreen) {
    setSize(kDesignSize);
    logic<ActivityLogic>().setMainLayer(*this);
}

// The test reads the sign-in logic's own layer, while the constructor registers with the activity
// logic. Callers must expect null.
LandAwardUILayer* LandAwardUILayer::notifierCreate() {
    if (signIn().layer)
        return nullptr;
    return &layerContainer().addChild(std::make_unique<LandAwardUILayer>(), kWindowZ);
}

// The flag is set before anything is built, since initLeftList at the end returns early without
// it. That last call also picks up a list that came before the body did.
void LandAwardUILayer::create_LandAwardUI() {
    if (std::exchange(built_, true))
        return;
    // A touch beside the panel closes the window; every other that no control takes stops here.
    ui::addClosingVeil(*this, kPanelArea, [this] { removeFromParent(); });
    bgLayer = &add<Node>();
    bgLayer->setZOrder(2);
    ui::createSprite({.pic = "landreward/loginaward_bg2.png", .pos = kCentre, .parent = this, .z = 1});
    addSignInPage();
    // Entered under its id so that update_ActLayers finds a page here and doesn't make an
    // ActivityLayer for the sign-in.
    ActLayers[static_cast<int>(ActivityId::SignIn)] = bgLayer;
    ui::createSprite({.pic = "landreward/directory_bg.png", .pos = kColumn.center(), .parent = this, .z = 1});
    // The frame lies at 3, over the column's buttons at 2 and its background at 1.
    ui::createSprite({.pic = "landreward/directorybox.png", .pos = kColumn.center(), .parent = this, .z = 3});
    img_title = &ui::createSprite({.pic = "landreward/subject_20.png", .pos = kTitlePlace, .parent = this, .z = 3});
    initLeftList();
}

void LandAwardUILayer::addSignInPage() {
    init();
    // Without a record the count reads 0 and the grid stays empty.
    const int signedDays = player().loginRewardInfo ? player().loginRewardInfo->attendCount : 0;
    ui::createSprite(
        {.pic = "common/scroll/saleselect_bg.png", .pos = kCountPlace, .scale = 0.4, .parent = bgLayer.get()});
    ui::createLabel({.txt = zq::text("lchar_qian_dao_ci_shu") + std::to_string(signedDays),
                     .size = 26,
                     .color = COLOR::FONT4,
                     .pos = kCountPlace,
                     .parent = bgLayer.get()});
    ui::createButton({.norPic = "common/btn/a_windowbtn_n.png",
                      .selPic = "common/btn/a_windowbtn_s.png",
                      .font = {{.txt = zq::text("lchar_qian_dao_shuo_ming"), .size = 24, .color = COLOR::WHITE}},
                      .pos = kRulesPlace,
                      .parent = bgLayer.get()},
                     onRelease([this] { addChild(std::make_unique<LandAwardIntro>(), kPopupZ); }));
}

// Needs bgLayer, which the grid is added to. The days are numbered from 1, as the reward table's
// keys are.
void LandAwardUILayer::init() {
    const auto& record = player().loginRewardInfo;
    auto& grid = bgLayer->addAt<TableScrollLayer>(kGridCorner, kGridView);
    grid.setItemSize(kDayCell);
    const int dayCount = record ? record->dayCount : 0;
    for (int day = 1; day <= dayCount; ++day)
        addDay(grid, day);
    grid.refreshPosition();
    const int signedDays = record ? record->attendCount : 0;
    // Skips rows that are signed through: 16 signed days move the grid by 3 rows, or 330, so that
    // day 16 stands in the top row. From 31 on it is 4 rows, or 440, which brings the seventh row
    // into view. Up to 15 the grid stays at its top.
    const int rowsPast = signedDays > 30 ? 4 : signedDays > 15 ? 3 : 0;
    if (rowsPast > 0)
        grid.move({0, kDayCell.height * rowsPast});
}

// The record must exist; init calls this for the days of a record, so without one it isn't
// reached.
void LandAwardUILayer::addDay(TableScrollLayer& grid, int dayNumber) {
    const LoginRewardInfo& record = *player().loginRewardInfo;
    // With 4 days signed and isAttend false, days 1 to 4 are Signed, day 5 is Claimable and the
    // rest are Later. Once isAttend is true, day 5 is Later too, so no more than one day can be
    // claimed.
    const DayStatus status = dayNumber <= record.attendCount                           ? DayStatus::Signed
                             : dayNumber == record.attendCount + 1 && !record.isAttend ? DayStatus::Claimable
                                                                                       : DayStatus::Later;
    // A cycle longer than the table has no reward for its later days.
    const LandAwardRow* row = staticData().LandAwardData.find(dayNumber);
    std::optional<LandAwardDay> day = row ? LandAwardDay::of(*row) : std::nullopt;
    if (!day)
        cclog(this, zq::text("landaward.log.unknown_reward"));
    // A day without a reward still gets its cell, or the later days would move up a place.
    auto& cell = grid.pushItem<LandAwardItem>(day, status);
    if (!day || !cell.btn)
        return;
    if (status == DayStatus::Claimable) {
        // The day is captured by value, because the local one is gone by the time of the tap.
        cell.btn->setListener([this, claimed = *day] {
            signIn().claim(claimed);
            SpriteFramesManager::fun_Instance().fun_RemoveTempSpriteFramesFiles();
        });
    } else {
        // Signed and later days can't be claimed, so their button shows the tooltip instead. It
        // goes on the window, above the pages and the grid's clipping area.
        cell.btn->enabled_ShowIntro(*this, kTooltipOffset, kTooltipZ, true);
    }
}

void LandAwardUILayer::initLeftList() {
    if (!built_)
        return;
    if (!leftList) {
        leftList = &addAt<TableScrollLayer>(kColumn.origin(), kColumn.size());
        leftList->setZOrder(2);
        leftList->setItemSize(kColumnButton);
    }
    // The old buttons go with their items, so the selection is cleared with them and set again
    // below if the list holds the sign-in.
    leftList->removeAllItem();
    selectedActBtn = nullptr;
    for (const ActivityEntry& entry : activityMainInfo().activityList) {
        auto& item = leftList->pushItem<Node>();
        const std::string stem = formatText("landreward/activity/%d_act", entry.activityId);
        // The disabled picture is the selected one: the chosen button is disabled, which keeps it
        // lit and stops a second tap. An id of 7 gives the stem "landreward/activity/7_act".
        Button& button = ui::createButton(
            {.norPic = stem + "_n.png", .selPic = stem + "_s.png", .disPic = stem + "_s.png", .parent = &item},
            onRelease([this, id = entry.activityId](Node& tapped) { select(dynamic_cast<Button&>(tapped), id); }));
        if (entry.activityId == static_cast<int>(ActivityId::SignIn)) {
            button.setEnabled(false);
            selectedActBtn = &button;
        }
    }
    leftList->refreshPosition();
}

// The title and the button change at once. For an activity other than the sign-in the page doesn't
// change here; it does when update_ActLayers is called with that id. An id outside the range sends
// no request.
void LandAwardUILayer::select(Button& button, int activityId) {
    if (selectedActBtn)
        selectedActBtn->setEnabled(true);
    button.setEnabled(false);
    selectedActBtn = &button;
    img_title->setPicture(formatText("landreward/subject_%d.png", activityId));
    const auto id = static_cast<ActivityId>(activityId);
    if (id == ActivityId::SignIn)
        update_ActLayers(id);
    else if (activityId >= static_cast<int>(ActivityId::SevenDayGift) &&
             activityId < static_cast<int>(ActivityId::SignIn))
        logic<ActivityLogic>().send_ActivityList(id);
}

void LandAwardUILayer::update_ActLayers(ActivityId id) {
    // A page shows only within a built window.
    if (!built_)
        return;
    const int key = static_cast<int>(id);
    // Looking up a new id puts an empty handle into the map, which is filled here. Later visits
    // find the page and reuse it.
    if (!ActLayers[key])
        ActLayers[key] = &addChild(std::make_unique<ActivityLayer>(id), kPageZ);
    for (auto& [page, layer] : ActLayers) {
        if (layer)
            layer->setVisible(page == key);
    }
    // The sign-in's page is a plain Node, so the cast to a reference would throw for it.
    if (id != ActivityId::SignIn)
        dynamic_cast<ActivityLayer&>(*ActLayers[key]).update();
}

void LandAwardUILayer::show_ActivationCodeGift() {
    if (!built_)
        return;
    auto& dialog = addChild(std::make_unique<CommonConfirmLayer>(), kPopupZ);
    // Confirming has nothing to do, as the dialog just shows the gifts.
    dialog.init("", [] {});
    Node& panel = *dialog.bg;
    ui::createLabel({.txt = zq::text("landaward.gift.heading"),
                     .size = 26,
                     .color = COLOR::FONT4,
                     .pos = kGiftHeading,
                     .parent = &panel});
    const auto& gifts = activityMainInfo().ActivationCodeInfo.giftList;
    // Gifts past the tenth place aren't drawn.
    for (int index = 0; index < std::min<int>(gifts.size(), kGiftPlaces); ++index) {
        // Index 7 is column 2 of row 1, the middle of the lower row. The row's offset is negated
        // because heights grow upwards while rows are counted down.
        const Vec2 place = kGiftsMiddle + Vec2(centredInRow(index % kGiftsInRow, kGiftsInRow, kGiftPitch),
                                               -centredInRow(index / kGiftsInRow, kGiftRows, kGiftPitch));
        // The tooltip's host is the window, not the dialog: its z of 20 there lies over the
        // dialog's 10.
        addRewardIcon(panel, gifts[index], place, *this, EquipmentBonuses::Listed, kTooltipOffset);
    }
}

// Closes with a sound, which a touch beside the panel doesn't play from here.
void LandAwardUILayer::fun_close() {
    playEffect(Effect::CloseButton);
    removeFromParent();
}

} // namespace qm
