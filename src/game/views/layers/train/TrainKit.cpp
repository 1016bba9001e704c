/*
 * Provides the parts that training panels are built from: the framed panel, masks and windows,
 * star rows, timed effects, bars, buttons and lists. The functions add their nodes to the parent
 * they are given. Effects come as sprites that remove themselves or as actions to put in a
 * sequence. Bars, tiles and buttons do not follow the game's data: the owner calls show or
 * update_action when it changes.
 */
#include "game/views/layers/train/TrainKit.h"

#include "game/logic/TaskLogic.h"
#include "game/views/layers/container/LayerContainer.h"
#include "game/views/layers/container/TouchEffectLayer.h"
#include "game/views/public/item/WhereOutItem.h"
#include "game/views/public/layer/CommonConfirmLayer.h"
#include "game/views/public/layer/DialogParts.h"
#include "managers/AudioManager.h"
#include "managers/LogicSystemManager.h"
#include "managers/SpriteFramesManager.h"
#include "platform/engine/nodes/Shapes.h"
#include "platform/engine/widgets/ListView.h"
#include "util/ui/Factories.h"

#include <cmath>

namespace qm {
namespace {

constexpr char kUsualFill[] = "company_ui/a_exp_bar1.png";
constexpr TrainEffect kGathering{"train_recruit_3", 22, 0.65};
constexpr TrainEffect kBursting{"train_recruit_4", 16, 0.5};

} // namespace

TrainPanel::TrainPanel(std::string_view heading, double extraHeight)
    : Node({TrainPlace::panel.width, TrainPlace::panel.height + extraHeight}) {
    // Extra height moves the heading by the same amount while the origin stays, so the heading
    // keeps its distance from the far edge.
    setPosition(TrainPlace::panel.origin());
    ui::createNineSlice({.pic = "train_ui/herostats_bg.png", .size = size(), .pos = size().center(), .parent = this});
    addHeading(heading, TrainPlace::heading + Vec2(0, extraHeight));
}

void TrainPanel::addHeading(std::string_view text, Vec2 place) {
    addAt<Sprite>(place, "train_ui/herostats_bg2.png");
    ui::createLabel({.txt = text,
                     .size = 23,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT7,
                     .stroke = 2,
                     .pos = place,
                     .parent = this});
}

Node& addMask(Node& parent, std::function<void()> onTap) {
    auto& mask = parent.add<Veil>(ui::kDimOpacity);
    mask.blockTouches().ended = [onTap = std::move(onTap)](const Touch&) {
        playEffect(Effect::CloseButton);
        // Runs last, as the callback may remove the parent and the mask with it.
        onTap();
    };
    return mask;
}

Node& addWindow(Node& parent, std::string_view picture, Size size) {
    auto& window = ui::createNineSlice({.pic = picture, .size = size, .parent = &parent});
    // A window that takes touches keeps a tap on it from reaching a mask below, which would treat
    // it as a tap outside.
    window.setTouchEnabled(true);
    return window;
}

void askToConfirm(Node& screen, std::string_view question, std::function<void()> onOk) {
    screen.add<CommonConfirmLayer>()
        .init(question, std::move(onOk), {.type = ConfirmType::OkCancel})
        .setZOrder(TrainPlace::confirmZ);
}

void addStars(Node& parent, int count, Vec2 first, double step, double scale) {
    // Stars run from `first` by `step`, to the left when that is negative: from x 28 with -14 they
    // stand at 28, 14 and 0. A count of 0 draws none.
    for (int star = 0; star < count; ++star) {
        ui::createSprite(
            {.pic = "common/card_star.png", .pos = first + Vec2(star * step, 0), .scale = scale, .parent = &parent});
    }
}

void action_rotateby(Node& halo) {
    halo.run(act::forever(act::rotateBy(4, 360)));
}

Node* TrainEffect::start(Node& host, Vec2 place) const {
    Sprite* sprite = display::startAnimation(host, {.folder = "movie/train/",
                                                    .prefix = std::string(sheet),
                                                    .count = frames,
                                                    .shown = 1,
                                                    .delay = frameTime,
                                                    .loop = loop,
                                                    .pos = place});
    // Without the sheet there is no sprite, and the null goes back to the caller. Otherwise the
    // sprite times its own removal, which also ends a looping effect.
    if (sprite) {
        sprite->setZOrder(TrainPlace::effectZ);
        sprite->run(act::sequence({act::delay(seconds), act::remove()}));
    }
    return sprite;
}

Action TrainEffect::on(Node& host, Vec2 place) const {
    // Copying the effect lets the action outlive it; `host` is only referred to, so it should be
    // the one that runs the action.
    return act::sequence({act::call([*this, &host, place] { start(host, place); }), act::delay(seconds)});
}

Action cardFlash(Node& host, Vec2 place) {
    // The second effect waits out the whole time of the first, 0.65 seconds, before its own 0.5.
    return act::sequence({kGathering.on(host, place), kBursting.on(host, place)});
}

void TouchBlock::entered() {
    layer_ = layerContainer().mTouchEffectLayer;
    layer_->listener.swallow = true;
}

void TouchBlock::exiting() {
    // The handle is tested because the layer may be gone by the time this node leaves.
    if (layer_)
        layer_->listener.swallow = false;
}

CountBar::CountBar(Size size) : Node(size) {
    ui::createNineSlice({.pic = "company_ui/a_exp_bar0.png", .size = size, .parent = this});
    fill_ = add<Progress>(kUsualFill);
    count_ = ui::createLabel({.size = 16, .stroke = 2, .parent = this});
    setFill();
}

void CountBar::show(double value, int whole) {
    // A whole of 0 or less counts as full, which also avoids dividing by it. The fill takes the
    // exact value and the text the one rounded down: 60.5 of 100 reads 60/100.
    fill_->setPercent(whole > 0 ? percentOf(value, whole) : 100);
    count_->setText(formatText("%d/%d", toint(std::floor(value)), whole));
}

void CountBar::clear() {
    fill_->setPercent(0);
    count_->setText("");
}

void CountBar::setFill(std::string_view picture) {
    constexpr double kRim = 6;
    // An empty name brings the usual picture back.
    fill_->setPicture(picture.empty() ? kUsualFill : picture);
    // The fill is 6 smaller each way, so a bar of 192 x 26 holds one of 186 x 20.
    fill_->setSize({size().width - kRim, size().height - kRim});
}

FragmentStrip::FragmentStrip(std::function<void()> onWhereOut) {
    add<Sprite>("train_ui/starup_bg.png");
    addAt<Sprite>({-226, 19}, "common/piece.png");
    ui::createLabel({.txt = "碎片收集进度：",
                     .size = 18,
                     .color = COLOR::YELLOW,
                     .stroke = 1,
                     .anchor = Anchor::left,
                     .pos = {-206, 19},
                     .parent = this});
    bar = addAt<CountBar>({-146, -16}, Size(192, 26));
    btnWhereOut = ui::createButton({.norPic = "top_ui/plus_n.png",
                                    .disPic = "top_ui/plus_d.png",
                                    .pressZoom = true,
                                    .pos = {-22, -14},
                                    .parent = this},
                                   onRelease([onWhereOut = std::move(onWhereOut)] {
                                       playEffect(Effect::NormalCommit);
                                       onWhereOut();
                                   }));
    btnWhereOut->setName("whereOut");
}

ReadyButton::ReadyButton(std::string_view caption, std::function<void()> onTap)
    : ButtonLayer("train_ui/starup_n.png", [onTap = std::move(onTap)] {
          playEffect(Effect::NormalCommit);
          onTap();
      }) {
    initLabel({.txt = caption, .size = 24, .fontName = FONT::TE_HEI, .color = {20, 20, 20}});
    glow_ = add<Sprite>();
}

void ReadyButton::update_action(bool isOk) {
    constexpr int kPictures = 3;
    constexpr double kStep = 0.2;
    bgSprite->setPicture(isOk ? "train_ui/starup_n.png" : "train_ui/starup_d.png");
    // Stopped before the visibility is set, since a loop left running would show the glow again on
    // a button that is not ready.
    glow_->stopAllActions();
    glow_->setVisible(isOk);
    if (!isOk)
        return;
    // The loop takes 0.8 seconds: three pictures and a dark pause, 0.2 each.
    std::vector<Action> cycle{act::show()};
    for (int n = 1; n <= kPictures; ++n) {
        cycle.push_back(act::call([this, n] { glow_->setPicture(formatText("train_ui/upstar_%d.png", n)); }));
        cycle.push_back(act::delay(kStep));
    }
    glow_->run(act::forever(act::sequence({act::sequence(std::move(cycle)), act::hide(), act::delay(kStep)})));
}

void BonusTiles::show(const std::vector<std::string>& lines) {
    constexpr int kTiles = 8;
    constexpr double kGap = 4;
    removeAllChildren();
    // The grid is always full: places without a line get the empty tile, and lines after the
    // eighth are not shown.
    for (int i = 0; i < kTiles; ++i) {
        const auto [row, column] = std::div(i, 2);
        // Two columns and four rows around the origin: for tiles of 168 x 32, i = 5 is row 2,
        // column 1, at (86, -18).
        const Vec2 place((column - 0.5) * (tile_.width + kGap), (1.5 - row) * (tile_.height + kGap));
        const bool filled = i < std::ssize(lines);
        ui::createNineSlice({.pic = filled ? "train_ui/property_bg.png" : "train_ui/property_none.png",
                             .size = tile_,
                             .pos = place,
                             .parent = this});
        if (filled)
            ui::createRichText({.txt = lines[i], .color = COLOR::FONT1, .size = 18, .pos = place, .parent = this});
    }
}

Node& addWhereOutRows(Node& parent, std::string_view whereOut, Vec2 top, double rowsInView) {
    constexpr Size kRow{232, kWhereOutRowHeight};
    const Size view(kRow.width, kRow.height * rowsInView);
    // `top` is the middle of the list's upper edge, hence the shift. The number of rows in view
    // may be fractional, so the last one can be cut.
    auto& list = parent.addAt<ListView>(top - view.at(Anchor::top), view);
    list.showScrollBar();
    for (const WhereOut& source : WhereOut::parse(whereOut)) {
        list.pushItem(kRow).addAt<WhereOutItem>(kRow.center()).init(source, [](const WhereOut& place) {
            logic<TaskLogic>().fun_JumpToSection(place.sectionId, "TrainSystem");
        });
    }
    list.refreshView();
    return list;
}

} // namespace qm
