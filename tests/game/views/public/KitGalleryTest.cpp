/*
 * Draws the shared widgets on sample pages and fails when drawing one reports a problem. Each test
 * builds a page with newPage(), fills it and hands it to shoot(), which waits, takes the picture
 * and collects the problems. The fixture loads the static data and prepares one hero that several
 * pages share. All tests run once for each window size listed at the end.
 */
#include "frame/managers/GameManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/ZoomScrollListener.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardInfo.h"
#include "game/data/exchange/ExchangeRecords.h"
#include "game/views/public/layer/CardDialogLayer.h"
#include "game/views/public/layer/DialogLayer.h"
#include "game/views/public/layer/GameLoadingLayer.h"
#include "game/views/public/layer/ScrollListLayer.h"
#include "game/views/public/layer/TableScrollLayer.h"
#include "game/views/public/layer/VipBuyConfirmLayer.h"
#include "game/views/public/layer/WebViewLayer.h"
#include "game/views/public/node/CardSprite.h"
#include "game/views/public/node/CardSpriteDetial.h"
#include "game/views/public/node/EquipSprite.h"
#include "game/views/public/node/FuturesSprite.h"
#include "game/views/public/node/GoodsNode.h"
#include "game/views/public/node/HeadSprite.h"
#include "game/views/public/node/LoadingSprite.h"
#include "game/views/public/node/PropSprite.h"
#include "game/views/public/node/RichText.h"
#include "game/views/public/node/SkillSprite.h"
#include "game/views/public/node/TeamCardSprite.h"
#include "platform/core/Files.h"
#include "platform/core/Locations.h"
#include "platform/engine/nodes/Shapes.h"
#include "platform/engine/widgets/CheckBox.h"
#include "platform/engine/widgets/Keyboard.h"
#include "platform/engine/widgets/ListView.h"
#include "platform/native/ui/TipsScrollView.h"
#include "platform/native/ui/Toast.h"
#include "platform/native/ui/Wait.h"
#include "tests/support/FrameTest.h"

#include <fmt/format.h>

#include <cstdlib>

namespace qm {
namespace {

constexpr int kHero = 10023;
constexpr int kPiece = 2305;
constexpr int kPiecePicture = 305;
constexpr int kProp = 1001;

/// Draws every widget of the kit with the sample content, which fails on any missing picture, font or text. With
/// QUELMARCH_SHOTS set to a folder, the pages are saved there to be looked at.
class KitGallery : public testing::WithParamInterface<std::pair<int, int>>, public FrameTest {
protected:
    KitGallery() : FrameTest(GetParam().first, GetParam().second) {
        // A result that converts to true counts as a failed load here.
        EXPECT_FALSE(NativeDbManager::fun_Instance().data.fun_LoadData(locations::serverData() / "static.db"));
        hero.init4(kHero, 27, "1,1,0,0,1,0", 3).parse().cardExpPercent = 40;
        engine.runScene();
    }

    // Empties the scene first, so references into an earlier page must not be used after this
    // call. The page is shifted by the window's margins, which lets the same coordinates serve all
    // the window sizes.
    Layer& newPage() {
        scene().removeAllChildren();
        auto& page = scene().addAt<Layer>(gameManager().margins());
        page.add<ColorLayer>(Color(226, 200, 150));
        return page;
    }

    void shoot(std::string_view name) {
        // Gives animations time to run before the picture is taken.
        wait(0.6);
        const Image image = screenshot();
        // Without the variable nothing is saved, but the page is still drawn and checked. The page
        // "dialog" at 960 by 640 becomes kit-dialog-960.png.
        if (const char* folder = std::getenv("QUELMARCH_SHOTS"))
            image.savePng(fmt::format("{}/kit-{}-{}.png", folder, name, GetParam().first));
        // Asked for after the screenshot, so that problems met while drawing are included. The
        // name tells which page of a test they belong to.
        EXPECT_THAT(takeProblems(), testing::IsEmpty()) << name;
    }

    CardInfo hero;
};

TEST_P(KitGallery, Dialogs) {
    newPage();
    DialogLayer::create().init("与服务器的连接已经中断，请检查网络（错误 1204），然后再试一次。", true);
    shoot("dialog");
    // Each dialog gets a page of its own, so a problem is reported under the right name.
    newPage().add<CommonConfirmLayer>().init("确定要删除这位好友吗？");
    shoot("confirm");
    newPage().add<VipBuyConfirmLayer>().initLayer(VipAllowance::Energy, {});
    shoot("vip");
    newPage().add<CardDialogLayer>(zq::text("card.info.herotag"), hero);
    shoot("card");
    newPage().add<GameLoadingLayer>().RefreshPro(64);
    shoot("loading");
    WebViewLayer::notifierCreate(newPage().add()).show("https://example.org/guide");
    shoot("web");
}

TEST_P(KitGallery, Nodes) {
    // The market draws a good by its place, the icon nodes by the static row: both must find the same picture.
    for (int futureId = 1; futureId <= kFuturesGoods; ++futureId) {
        // Builds a good from its place alone and compares the path with the one made from the pic
        // of its static row.
        const std::string icon = FuturesInfo{.futureId = futureId}.icon();
        EXPECT_EQ(formatText("exchange_ui/%s.png", staticData().FuturesGoodsData.orBlank(futureId).pic), icon);
        EXPECT_TRUE(Files::fun_Instance().exists(icon)) << icon;
    }
    Layer& page = newPage();
    page.addAt<CardSpriteDetial>({140, 450}).fun_Refresh(hero, 1234);
    auto& slot = page.addAt<TeamCardSprite>({390, 480});
    slot.fun_RefreshWidthCardInfo(hero.cardInfo, true, 27);
    slot.fun_initLeaderCardTag();
    // Left as built, to show the slot without a hero beside the filled one.
    page.addAt<TeamCardSprite>({615, 480});
    page.addAt<HeadSprite>({840, 480}).initHeadWithImage(hero.image);

    auto& grid = page.addAt<TableScrollLayer>({10, 10}, Size(940, 210));
    // Cells of 94 by 105 fit ten times across 940 and twice into 210. The code below pushes 19
    // items: eight goods and two heroes, then nine more.
    grid.setItemSize({94, 105});
    for (int kind = 1; kind <= 8; ++kind) {
        // One id for each kind, read at kind - 1: kind 4 takes the prop, 5 the piece, 6 and 7 the
        // hero and 8 one of his skills. The first three are drawn with id 0.
        const int ids[] = {0, 0, 0, kProp, kPiece, kHero, kHero, hero.skillId[1]};
        grid.pushItem<GoodsNode>().initNode(GOODS_TYPE{kind}, ids[kind - 1], 12500, "common/equip/a_eqitem_bg1.png");
    }
    for (const int hp : {60, 0}) {
        auto& card = grid.pushItem<CardSprite>();
        card.initCardWithId(kHero + 1);
        card.initStar(5);
        card.initHp(hp, 100);
    }
    for (int status = 1; status <= 5; ++status)
        grid.pushItem<EquipSprite>().fun_Refresh(kPiece, kPiecePicture, 3, EquipSlotStatus{status});
    grid.pushItem<EquipSprite>().fun_Refresh1(kPiece, kPiecePicture, 4, true, true);
    grid.pushItem<SkillSprite>().fun_Refresh(1, staticData().SkillData.at(hero.skillId[2]).image, 2, false);
    auto& prop = grid.pushItem<PropSprite>();
    prop.initProp(kProp);
    prop.initNum(3, 10);
    auto& piece = grid.pushItem<EquipSprite>();
    piece.init(kPiece);
    piece.intCurNum(128);
    // Needed before the touch below, which asks the piece where it stands.
    grid.refreshPosition();

    piece.title = "精钢公文包";
    piece.intro = "走南闯北的商人都有一只，装得下合同，也挡得住拳头。";
    piece.isEquip = true;
    piece.enabled_ShowIntro(page, {-40, 340});
    // The touch is begun and never ended, so the intro is still open when the picture is taken.
    engine.touches().begin(0, piece.toWorld({}));
    shoot("nodes");
}

TEST_P(KitGallery, Lists) {
    Layer& page = newPage();
    // Registered before the lists that use it are built. Both lists carry the name "rows", so this
    // one listener fills the rows of either.
    ZoomScrollListener::fun_Instance().fun_regListener("rows.create", page, [](ui::ZoomItem& item) {
        item.addAt<Sprite>(item.size().center(), "common/scroll/a_list0_n.png");
        // Spreads the rows over different heroes: row 1 shows 10007, row 12 shows 10073.
        item.addAt<CardSprite>({54, 50}).initCardWithId(10001 + 6 * item.id());
        ui::createLabel(
            {.txt = formatText("第%d位英雄", item.id()), .color = COLOR::FONT1, .pos = {200, 50}, .parent = &item});
    });
    auto& members = page.addAt<ScrollListLayer>({20, 0}, "rows");
    members.fun_initSort(onRelease([] {}));
    members.fun_initialize(12);
    members.fun_companyIndexChange(12, 30);
    members.fun_SortLayerMoveAction(0.5, 0);
    auto& heroes = page.addAt<TrainScrollListLayer>({500, 0}, "rows");
    heroes.fun_initSort(onRelease([] {}), true);
    heroes.fun_initialize(9);
    heroes.fun_SortLayerMoveAction(0.5, 0);
    shoot("lists");
}

TEST_P(KitGallery, TaskList) {
    // Being constexpr, it can be compared inside the listener without a capture.
    constexpr int kGoals = 5;
    Layer& page = newPage();
    ZoomScrollListener::fun_Instance().fun_regListener("goals.create", page, [](ui::ZoomItem& item) {
        // Rows past the fifth are marked as empty and get no content.
        if (item.id() > kGoals)
            return item.isEmpty(true);
        item.addAt<Sprite>(item.size().center(), "common/scroll/a_list1_n.png");
        item.addAt<GoodsNode>({70, 70}).initNode(GOODS_TYPE::prop, kProp, item.id(), "common/equip/a_eqitem_bg1.png");
        ui::createLabel({.txt = formatText("第%d个目标：把小铺子开到三条街以外", item.id()),
                         .color = COLOR::FONT1,
                         .anchor = Anchor::left,
                         .pos = {130, 90},
                         .parent = &item});
    });
    auto& goals = page.add<TaskScrollListLayer>("goals", "task_ui/res/questlist_bg.png");
    goals.fun_initSort(onRelease([] {}));
    goals.fun_initialize(kGoals);
    goals.fun_SortLayerMoveAction(0.5, 0);

    for (int futureId = 1; futureId <= kFuturesGoods; ++futureId) {
        auto& good = page.addAt<FuturesSprite>({810, 590 - 120.0 * futureId});
        good.initFutures(futureId);
        // Switches between the two ways to write a number: good 1 shows an amount of 25, good 2
        // shows 2 out of 9.
        if (futureId % 2)
            good.intCurNum(futureId * 25);
        else
            good.initNum(futureId, 9);
    }
    shoot("task-list");
}

TEST_P(KitGallery, Widgets) {
    Layer& page = newPage();
    for (const bool enabled : {true, false}) {
        ui::createButton({.stem = "common/btn/a_normalbtn",
                          .font = {{"领取"}},
                          .pos = {enabled ? 100.0 : 260, 590},
                          .parent = &page})
            .setEnabled(enabled);
        page.addAt<CheckBox>({enabled ? 380.0 : 430, 590}, "common/a_check_box_normal.png",
                             "common/a_check_box_active.png", enabled);
    }
    // In this markup a colour stands before the bar and its text after it, so {194,0,0|20} writes
    // 20 in that colour, while {img|path} sets a picture into the line.
    ui::createRichText({.txt =
                            "花费{img|common/gold.png}{194,0,0|20}黄金，获得{img|common/coin.png}{9,144,15|12000}金币和"
                            "{img|common/goldcertificates.png}金票，今天还可以购买{194,0,0|3}次。",
                        .contentSize = {400, 0},
                        .color = COLOR::FONT1,
                        .pos = {230, 500},
                        .parent = &page});
    // Takes a different markup from the one above: each brace holds key=value pairs parted by
    // bars, and the text around them is plain.
    page.addAt<RichText>({30, 440},
                         RichText::Setup{"{txt=开服公告|s=28|f=1|c=194,0,0}\n\n登录即送{img=common/gold.png|sc=0.7}"
                                         "500，活动到 12-31 24:00 为止，不要错过。",
                                         20, COLOR::FONT1, 360, 5});
    // Held at 50 percent. The picture named here must not lead to a reported problem either, or
    // shoot() fails.
    page.addAt<LoadingSprite>({220, 180}, Size(380, 125), "notice/absent.png").updatePercent(50);
    page.addAt<ui::TipsScrollView>({440, 10}, Size(500, 60), 4, 30).pushTip("江澜:收购铜矿，价格从优！");

    auto& list = page.addAt<ListView>({620, 230}, Size(320, 250));
    list.showScrollBar();
    // Gives ten labels from 12 to 48. Those divisible by 8, such as 16 and 24, use TE_HEI and the
    // others HEI, with outlines growing from 1 to 4.
    for (int size = 12; size <= 48; size += 4) {
        auto& label = list.pushItem<Label>("商战 Jgy 0123", size, size % 8 == 0 ? FONT::TE_HEI : FONT::HEI);
        label.setColor(COLOR::FONT7);
        label.setOutline(size / 12.0);
    }
    ui::createEditBox({.size = {300, 44},
                       .pic = "common/inputbox.png",
                       .holder = {.txt = "请输入密码"},
                       .pos = {780, 530},
                       .parent = &page});
    ui::createEditBox({.size = {300, 44},
                       .pic = "common/inputbox.png",
                       .content = {.fontcolor = COLOR::FONT3, .txt = "你好"},
                       .pos = {780, 590},
                       .parent = &page})
        .beginEditing();
    // Needs the box above to be editing already. The composition is left unfinished, so the
    // picture shows the text in that state.
    Keyboard::fun_Instance().compose("shi'jie");
    shoot("widgets");
    ui::wait::show();
    shoot("busy");
    // Taken down before the toast appears, so the two are pictured apart.
    ui::wait::hide();
    ui::pop::show("体力不足，请稍后再来");
    shoot("toast");
}

// The five tests run at three sizes, 15 runs in all. Saved pictures are named by width alone, so a
// further size needs a width of its own or it overwrites another's.
INSTANTIATE_TEST_SUITE_P(WindowSizes, KitGallery,
                         testing::Values(std::pair(960, 640), std::pair(1136, 640), std::pair(1024, 768)));

} // namespace
} // namespace qm
