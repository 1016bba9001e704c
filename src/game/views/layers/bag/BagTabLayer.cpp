/*
 * Shows the selected stack on a tab's panel, with hooks that let each tab supply the picture, the
 * details and the test for its action. `update_Layer` redraws everything, while `updateDetails`
 * leaves the picture alone. The constructor calls neither, because the hooks belong to the derived
 * class; `update_Layer` must follow once the panel is complete.
 */
#include "game/views/layers/bag/BagTabLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Factories.h"
#include "game/logic/BagLogic.h"
#include "game/views/layers/bag/BagItemNode.h"
#include "game/views/layers/bag/BagUILayer.h"
#include "game/views/layers/bag/SellCountDialog.h"
#include "platform/native/ui/Toast.h"

#include <utility>

namespace qm {
namespace {

constexpr double kFlightSeconds = 0.3;
constexpr int kStartOpacity = 50;

void openSellDialog() {
    BagLogic& bag = logic<BagLogic>();
    // `selectedItem` is dereferenced only after `selection()` has given an item.
    if (bag.selection())
        bag.layer->add<SellCountDialog>(*bag.selectedItem);
    else
        ui::pop::show(zq::text("bag.sell.none"));
}

} // namespace

BagTabLayer::BagTabLayer(std::string_view actionKey, std::function<void()> action, Picture picture) : layout_(picture) {
    details_ = add();
    actionButton_ = addButton(Foot::Left, actionKey, std::move(action));
    sellButton_ = addButton(Foot::Right, "lchar_chu_shou", openSellDialog);
}

void BagTabLayer::update_Layer() {
    updateDetails();
    // Removed before the selection is tested, so that an emptied tab keeps no old picture.
    removeNode(picture_);
    const std::optional<BagItem> item = logic<BagLogic>().selection();
    if (!item)
        return;
    picture_ = addPicture(*item);
    picture_->setPosition(layout_.home);
    picture_->setScale(layout_.scale);
    // The first picture simply stands in place, unless it is a card fragment; later ones fly in.
    // The exchange has to come first in the test, so that the flag is set in either case.
    if (std::exchange(hasShownPicture_, true) || item->kind == BagKind::CardFragment)
        flyIn(*picture_);
}

void BagTabLayer::updateDetails() {
    const std::optional<BagItem> item = logic<BagLogic>().selection();
    showPrice(item ? std::optional(item->price) : std::nullopt);
    actionButton_->setEnabled(item && allowsAction(*item));
    sellButton_->setEnabled(item.has_value());
    details_->removeAllChildren();
    // The pointer leads to a local copy, so `addDetails` must not keep it.
    addDetails(*details_, item ? &*item : nullptr);
}

void BagTabLayer::flyIn(Node& picture) const {
    // Without a tapped place the picture stays at home and only fades in and grows.
    if (const std::optional<Vec2> tapped = logic<BagLogic>().touchPos)
        picture.setPosition(toLocal(*tapped));
    picture.setCascadeOpacity(true);
    picture.setOpacity(kStartOpacity);
    picture.setScale(layout_.startScale);
    picture.run(act::parallel({act::moveTo(kFlightSeconds, layout_.home), act::fadeTo(kFlightSeconds, 255),
                               act::scaleTo(kFlightSeconds, layout_.scale)}));
}

} // namespace qm
