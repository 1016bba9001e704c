/*
 * Fills a cell with the icon for a kind of goods. `initNode` clears the cell, stores kind and id,
 * lays the optional frame button at the bottom, lets `addContent` choose the icon, and puts the
 * count on top. Since the stored id also reaches the tap callback, the fields must be set before
 * the content is added.
 */
#include "game/views/public/node/GoodsNode.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/views/public/node/CardSprite.h"
#include "game/views/public/node/EquipSprite.h"
#include "game/views/public/node/PropSprite.h"
#include "game/views/public/node/SkillSprite.h"

namespace qm {
namespace {

constexpr Vec2 kCountCorner{34, -34};
constexpr double kCountWidth = 68;

} // namespace

void GoodsNode::initNode(GOODS_TYPE kind, int id, Amount count, std::string_view framePic, bool touchEnabled) {
    // A cell can be filled again, so everything from the last fill goes first.
    removeAllChildren();
    setSize(IconNode::kSize);
    setCascadeOpacity(true);
    nGoodsType = kind;
    goods_info = id;
    clickInvoke = {};

    if (!framePic.empty()) {
        // The callback reads `clickInvoke` and `goods_info` at the moment of the tap, so a
        // listener set after `initNode` is still heard.
        ui::createButton({.norPic = framePic, .parent = this}, onRelease([this] {
                             if (clickInvoke)
                                 clickInvoke(goods_info);
                         }))
            .setTouchEnabled(touchEnabled);
    }
    addContent();
    // A count of 1 or less makes no label, and `updateNum` will not add one later.
    if (count > 1) {
        text_num = ui::createLabel({.txt = count,
                                    .size = 16,
                                    .stroke = 2,
                                    .maxWidth = kCountWidth,
                                    .anchor = Anchor::bottomRight,
                                    .pos = kCountCorner,
                                    .parent = this});
    }
}

void GoodsNode::updateNum(Amount count) {
    if (text_num)
        text_num->setText(count);
}

void GoodsNode::addContent() {
    // Gold, exp and money have fixed pictures and ignore the id; the other kinds look it up. A
    // kind without a case leaves the cell without an icon.
    switch (nGoodsType) {
    case GOODS_TYPE::gold:
        return addFramedPicture("task_ui/res/bigbag.png");
    case GOODS_TYPE::exp:
        return addFramedPicture("task_ui/res/scroll_1.png");
    case GOODS_TYPE::money:
        return addFramedPicture("task_ui/res/smallbag.png");
    case GOODS_TYPE::prop:
        return add<PropSprite>().initProp(goods_info);
    case GOODS_TYPE::equipment:
        return add<EquipSprite>().init(goods_info);
    case GOODS_TYPE::card:
        return add<CardSprite>().initCardWithId(goods_info);
    case GOODS_TYPE::fragment: {
        auto& card = add<CardSprite>();
        card.initCardWithId(goods_info);
        return card.initFragment();
    }
    case GOODS_TYPE::skill:
        return add<SkillSprite>().fun_Refresh(goods_info, staticData().SkillData.orBlank(goods_info).image, 1, true);
    }
}

void GoodsNode::addFramedPicture(std::string_view picture) {
    add<Sprite>(itemFramePath(0));
    add<Sprite>(picture).setScale(kItemIconScale);
}

} // namespace qm
