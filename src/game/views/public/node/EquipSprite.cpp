/*
 * Draws one piece of equipment as a picture over a rank frame. Both `init` forms and the two
 * refreshes go through `show`, which makes the two sprites on its first call and afterwards only
 * swaps their pictures, so a node can be refilled at will. The refreshes then lay their own marks
 * over that base.
 */
#include "game/views/public/node/EquipSprite.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/bag/BagMainInfo.h"
#include "util/Format.h"

namespace qm {
namespace {

constexpr Vec2 kArrowPlace{0, -56};

} // namespace

void EquipSprite::init(int equipId, Callback onClick) {
    const EquipmentRow& row = staticData().EquipmentData.orBlank(equipId);
    init(equipId, row.pic, row.rank, std::move(onClick));
}

void EquipSprite::init(int equipId, int pic, int rank, Callback onClick) {
    show(equipId, pic, rank);
    setListener(std::move(onClick));
}

void EquipSprite::fun_Refresh(int equipId, int pic, int rank, EquipSlotStatus status) {
    const bool worn = status == EquipSlotStatus::Worn;
    show(equipId, pic, worn ? rank : 0);
    img->setGrey(!worn);
    // The mark of the last status goes first: a worn piece has none, and any other status gets a
    // new sprite.
    removeNode(imgStatus);
    if (!worn)
        imgStatus = add<Sprite>(formatText("train_ui/equip_status%d.png", status));
}

void EquipSprite::fun_Refresh1(int equipId, int pic, int rank, bool showPiece, bool showArrow) {
    if (equipId == mId)
        return;
    show(equipId, pic, rank);
    // Both marks are made together, so testing one is enough.
    if (!imgPiece) {
        imgPiece = addFragmentMark();
        imgJiantou = addAt<Sprite>(kArrowPlace, "train_ui/jiantou.png");
    }
    imgPiece->setVisible(showPiece);
    imgJiantou->setVisible(showArrow);
}

void EquipSprite::show(int equipId, int pic, int rank) {
    mId = equipId;
    if (!bg) {
        bg = add<Sprite>();
        img = add<Sprite>();
        img->setScale(kItemIconScale);
    }
    // With id 0 the given rank and picture are ignored.
    bg->setPicture(itemFramePath(equipId == 0 ? 0 : rank));
    img->setPicture(equipId == 0 ? "" : formatText("equip_icon/%d.png", pic));
}

} // namespace qm
