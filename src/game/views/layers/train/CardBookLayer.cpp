/*
 * Turns cards into book entries, reads the ticked ones back as ids, and closes the book. Both the
 * confirm button and an outside touch lead to fun_close, but the upgrade variant overrides the
 * touch so that only the button does. Ticks live in the entries of the base book, so they must be
 * read before the book is removed.
 */
#include "game/views/layers/train/CardBookLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/ui/Factories.h"
#include "game/data/card/CardInfo.h"
#include "game/logic/TrainLogic.h"
#include "game/views/layers/train/TrainPanel.h"
#include "game/views/layers/train/TrainSystemUILayer.h"

namespace qm {

CardBookLayer::CardBookLayer(std::function<bool(CardBookItem&)> onCardClick)
    : CardBook({.onCardClick = std::move(onCardClick)}) {
    setZOrder(TrainPlace::pickerZ);
    keepArrowsShown();
    ui::createButton({.norPic = "common/cards_book/bookbtn_n.png",
                      .font = {{.txt = zq::text("common_qiding"), .size = 26, .color = COLOR::WHITE}},
                      .pos = {480, 50},
                      .parent = this},
                     onRelease([this] { fun_close(); }));
}

void CardBookLayer::updata_Content(const std::vector<const CardInfo*>& cards) {
    std::vector<CardBookEntry> entries;
    entries.reserve(cards.size());
    for (const CardInfo* card : cards)
        entries.push_back(CardBookEntry::of(*card));
    CardBook::updata_Content(std::move(entries));
}

std::vector<int> CardBookLayer::selectedCards() const {
    std::vector<int> ids;
    for (const CardBookEntry& entry : contentData()) {
        if (entry.isSelected)
            ids.push_back(entry.id);
    }
    return ids;
}

void CardBookLayer::fun_close() {
    playEffect(Effect::CloseButton);
    // The screen may be absent, in which case the book just closes.
    if (const auto& screen = logic<TrainLogic>().m_TrainLayer)
        screen->update_UI();
    removeFromParent();
}

void CardBookLayer::touchedOutside() {
    // The short delay keeps the book from being removed while its own touch is still being
    // handled.
    scheduler::performWithDelayGlobal(
        *this, [this] { fun_close(); }, 0.05);
}

void UpgradeCardBookLayer::updata_Content(std::vector<const CardInfo*> cards, const CardInfo& upgraded) {
    // Compares addresses, not ids: `upgraded` must be the very object in the list, since a copy of
    // it would stay listed.
    std::erase(cards, &upgraded);
    CardBookLayer::updata_Content(cards);
}

void UpgradeCardBookLayer::touchedOutside() {
    playEffect(Effect::CloseButton);
}

} // namespace qm
