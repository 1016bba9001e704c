/*
 * Holds the wish box of the friend screen and the picker that changes it. The picker fills its
 * grid with one cell per gift in the friend state, and a cell reports its release through a
 * callback, so that the picker alone decides which cell is marked. Confirming passes the marked
 * gift to the owner's callback; the picker itself neither changes the box nor sends anything. It
 * hides instead of removing itself, so init() has to run before it is shown again.
 */
#include "game/views/layers/friends/AskPropsLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/data/friend/FriendMainInfo.h"
#include "game/views/public/layer/ButtonLayer.h"
#include "game/views/public/layer/DialogParts.h"
#include "game/views/public/layer/TableScrollLayer.h"
#include "util/Format.h"

namespace qm {
namespace {

constexpr Vec2 kIcon{-82, 0};
constexpr double kTextX = -34;
/// Where a tooltip stands from the icon that it tells about, and how it sets the gift's name and description.
constexpr Vec2 kIntroOffset{30, 150};
constexpr IntroLook kIntroLook{.titleColor = {254, 246, 0}, .introSize = 20};

constexpr Vec2 kMiddle{480, 300};
constexpr Size kWindow{640, 540};
constexpr Size kGrid{560, 400};
constexpr Size kCell{112, 113};
// Three full rows of five: 560 / 112 gives 5 columns and 400 / 113 gives 3 whole rows. With more
// gifts than this the grid scrolls.
constexpr int kChoicesInView = 15;

std::string propsPicture(const PropsRow& props) {
    return formatText("props/%d.png", props.pic);
}

} // namespace

AskBox::AskBox() {
    setSize(kSize);
    ui::createSprite({.pic = "friendsui/askbox.png", .parent = this});
    ui::createSprite({.pic = "bag_ui/samplebox_bg.jpg", .pos = kIcon, .scale = 0.6, .parent = this});
    icon_ = addAt<ButtonLayer>(kIcon, "props/1.png");
    icon_->setScale(0.6);
    icon_->introLook = kIntroLook;
    // Releasing the icon only plays a sound here; the box has no action of its own.
    icon_->enabled_ShowIntro(*this, kIntroOffset, 10, false, [] { playEffect(Effect::NormalCommit); });
    caption_ = ui::createLabel({.language = "lchar_nin_xu_yao_de_li_wu",
                                .size = 18,
                                .color = COLOR::FONT7,
                                .maxWidth = 150,
                                .anchor = Anchor::left,
                                .pos = {kTextX, 22},
                                .parent = this});
    name_ = ui::createLabel({.txt = "--",
                             .size = 18,
                             .color = COLOR::YELLOW,
                             .dimensions = {150, 0},
                             .anchor = Anchor::topLeft,
                             .pos = {kTextX, 6},
                             .parent = this});
}

void AskBox::Init(const PropsRow& props) {
    // An earlier Init() without a gift may have hidden the icon.
    icon_->setVisible(true);
    icon_->bgSprite->setPicture(propsPicture(props));
    icon_->title = props.name;
    icon_->intro = props.remark;
    name_->setText(props.name);
    id = props.sysId;
}

void AskBox::Init() {
    caption_->setText("");
    name_->setText("");
    icon_->setVisible(false);
    id = 0;
}

// The cell keeps a reference to the choice, not a copy, so the choice must outlive it. PropsInfo
// is dereferenced unchecked and must be set.
AskPropsItem::AskPropsItem(const AskGiftInfo& choice, Node& picker, std::function<void(AskPropsItem&)> onMark)
    : mData(choice) {
    setSize(kCell);
    const PropsRow& props = *choice.PropsInfo;
    auto& icon = addAt<ButtonLayer>({0, 12}, propsPicture(props));
    icon.setScale(0.8);
    icon.title = props.name;
    icon.intro = props.remark;
    icon.introLook = kIntroLook;
    // The callback is moved into the handler, which lives as long as the icon, and gets this cell
    // so that the picker knows which one was released.
    icon.enabled_ShowIntro(picker, kIntroOffset, 10, false, [this, onMark = std::move(onMark)] {
        playEffect(Effect::NormalCommit);
        onMark(*this);
    });
    // The frame is made once and stays hidden; setMarked() only switches its visibility.
    frame_ = ui::createSprite({.pic = "bag_ui/selected_s.png", .pos = {0, 12}, .scale = 1.2, .parent = this});
    frame_->setVisible(false);
    // Outlined: the picker's window is light.
    ui::createLabel({.txt = props.name,
                     .size = 20,
                     .color = COLOR::YELLOW,
                     .stroke = 1,
                     .maxWidth = 108,
                     .pos = {0, -40},
                     .parent = this});
}

void AskPropsItem::setMarked(bool marked) {
    frame_->setVisible(marked);
}

AskPropsLayer::AskPropsLayer(std::function<void(const AskGiftInfo&)> onConfirm) : onConfirm_(std::move(onConfirm)) {
    // A tap on the mask closes the picker without confirming, so the wish stays as it was.
    ui::addMask(*this, [this] { setVisible(false); });
    Node& window = addAt(kMiddle);
    ui::addWindow(window, ui::kWideWindowPicture, kWindow);
    ui::createLabel({.language = "lchar_xuan_ze_yi_fen_xu_suo_yao_de_wu_pin",
                     .size = 18,
                     .color = COLOR::FONT1,
                     .pos = {0, 238},
                     .parent = &window});
    ui::addWindowButton(window, zq::text("lchar_que_ding"), {0, -222}, onRelease([this] { confirm(); }));
    // A choice shows what it is about on this layer, above the grid.
    grid_ = addAt<TableScrollLayer>(kMiddle - kGrid.center() + Vec2{0, 4}, kGrid,
                                    std::ssize(friendInfo().AskGiftInfos) > kChoicesInView);
    grid_->setItemSize(kCell);
}

void AskPropsLayer::init(int) {
    // The old cells refer to entries of AskGiftInfos, so they are dropped and built anew from the
    // current list, and the handle to the marked one is cleared with them.
    grid_->removeAllItem();
    selectedGiftItem_ = nullptr;
    const FriendMainInfo& friends = friendInfo();
    for (const AskGiftInfo& choice : friends.AskGiftInfos) {
        auto& item = grid_->pushItem<AskPropsItem>(choice, *this, [this](AskPropsItem& marked) { mark(marked); });
        // Marked directly and not through mark(), as no other cell is marked yet. If the current
        // wish is not among the choices, nothing is marked.
        if (choice.PropsInfo->sysId == friends.needGiftId) {
            item.setMarked(true);
            selectedGiftItem_ = item;
        }
    }
    grid_->refreshPosition();
}

void AskPropsLayer::mark(AskPropsItem& item) {
    // The old mark goes first, so that releasing the marked cell again leaves it marked.
    if (selectedGiftItem_)
        selectedGiftItem_->setMarked(false);
    item.setMarked(true);
    selectedGiftItem_ = item;
}

void AskPropsLayer::confirm() {
    playEffect(Effect::NormalCommit);
    // With no gift marked there is no new wish to send.
    if (!selectedGiftItem_)
        return;
    // The callback gets a reference to the entry in the friend state, not a copy.
    onConfirm_(selectedGiftItem_->mData);
    setVisible(false);
}

} // namespace qm
