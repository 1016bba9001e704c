/*
 * Builds a centred column of named choices in a window whose height follows their number. Each
 * entry passes its touches to the layer, which moves the highlight at the first touch and reports
 * the entry's `order` on release. Choosing does not close the layer here; only the mask's callback
 * removes it.
 */
#include "game/views/layers/company/member/CompanyMemberSortLayer.h"

#include "frame/ui/Factories.h"
#include "game/views/public/layer/DialogParts.h"

namespace qm {
namespace {

constexpr Size kEntry{250, 50};
constexpr double kPitch = 50;

} // namespace

CompanyMemberSortItem::CompanyMemberSortItem(const std::string& name,
                                             std::function<void(CompanyMemberSortItem&, bool)> onTouch)
    : Node(kEntry) {
    setAnchor(Anchor::center);
    highlight_ = ui::createSprite({.pic = "company_ui/sort_light.png", .pos = size().center(), .parent = this});
    highlight_->setVisible(false);
    ui::createImage({.pic = "company_ui/sort_item.png", .pos = size().center(), .parent = this},
                    [this, onTouch = std::move(onTouch)](Node&, TouchPhase phase) {
                        // Phases other than these two are ignored, so a touch that never reaches
                        // `Ended` leaves the entry lit but chooses nothing.
                        if (phase == TouchPhase::Began)
                            onTouch(*this, false);
                        else if (phase == TouchPhase::Ended)
                            onTouch(*this, true);
                    });
    ui::createLabel({.txt = name, .size = 22, .color = COLOR::FONT1, .pos = size().center(), .parent = this});
}

void CompanyMemberSortItem::isSelected(bool selected) {
    highlight_->setVisible(selected);
}

CompanyMemberSortLayer::CompanyMemberSortLayer(std::vector<Entry> entries, std::function<void(int)> onChosen) {
    ui::addMask(*this, [this] { removeFromParent(); });
    const double height = kPitch * static_cast<double>(entries.size()) + 40;
    ui::addWindow(*this, "company_ui/sort_bg.png", {kEntry.width + 40, height});
    // Centres the column on 0. Three entries give a height of 190 and the places 50, 0 and -50.
    double y = kPitch * static_cast<double>(entries.size() - 1) / 2;
    for (const Entry& entry : entries) {
        auto& item = addAt<CompanyMemberSortItem>(
            {0, y}, entry.name, [this, order = entry.order, onChosen](CompanyMemberSortItem& touched, bool released) {
                // Goes through all entries, so lighting the touched one also puts out the one lit
                // before.
                for (const auto& other : items_)
                    other->isSelected(other.get() == &touched);
                if (released)
                    onChosen(order);
            });
        items_.emplace_back(item);
        y -= kPitch;
    }
}

} // namespace qm
