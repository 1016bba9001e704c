#pragma once

namespace qm {
class CommonConfirmLayer;
class Node;
} // namespace qm

/// What a screen offers when a balance falls short: a confirm that leads where more of it is to be had.
namespace qm::ui {

/// Premium money: the top-up screen.
CommonConfirmLayer& offerTopUp(Node& screen);
/// Coins: the gold hand.
CommonConfirmLayer& offerGoldHand(Node& screen);

/// The same two offers in the shared message box, over every screen in the dialog container; cancel, or a tap beside
/// it, only closes it.
void askForTopUp();
void askForGoldHand();

} // namespace qm::ui
