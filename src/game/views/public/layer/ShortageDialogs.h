#pragma once

namespace qm {
class Node;
}

/// What a screen offers when a balance falls short: a confirm that leads where more of it is to be had.
namespace qm::ui {

/// Premium money: the top-up screen.
void offerTopUp(Node& screen);
/// Coins: the gold hand.
void offerGoldHand(Node& screen);

} // namespace qm::ui
