/*
 * Lists the player's cards as entries of a CardBook and turns a tap into a call of onPick. A tap
 * looks the card up by its id, reports it and schedules the close; a touch outside only schedules
 * the close. Both end in fun_close, which plays the closing sound and removes the layer.
 */
#include "game/views/layers/playerinfo/HeadBookLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/SchedulerManager.h"
#include "game/data/card/CardInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/views/public/item/CardBookItem.h"

namespace qm {
namespace {

constexpr double kCloseDelay = 0.05;

} // namespace

HeadBookLayer::HeadBookLayer(std::function<void(const CardInfo&)> onPick)
    : CardBook({.onCardClick = [this, onPick = std::move(onPick)](CardBookItem& cell) {
          const CardInfo* card = cardMainInfo().getCardById(cell.data.id);
          // An id without a card refuses the tap: no sound, no pick, and the book stays open.
          if (!card)
              return false;
          playEffect(Effect::NormalCommit);
          onPick(*card);
          // The cell shows its choice before the book closes.
          scheduler::performWithDelayGlobal(
              *this, [this] { fun_close(); }, 0);
          return true;
      }}) {
    std::vector<CardBookEntry> entries;
    for (const CardInfo* card : cardMainInfo().CardInfosIndex)
        entries.push_back(CardBookEntry::of(*card));
    updata_Content(std::move(entries));
}

void HeadBookLayer::fun_close() {
    playEffect(Effect::CloseButton);
    removeFromParent();
}

void HeadBookLayer::touchedOutside() {
    scheduler::performWithDelayGlobal(
        *this, [this] { fun_close(); }, kCloseDelay);
}

} // namespace qm
