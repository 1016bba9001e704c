#pragma once

#include "platform/engine/Node.h"

#include <functional>

namespace qm {

struct CardRow;

/// The reveal of a hero whom the player has just received, around its origin, above the dialogs and the tutorial. It
/// takes every touch until it removes itself.
class CardFragmentGet : public Node {
public:
    /// Opens it in the middle of the game scene.
    static CardFragmentGet& create(int cardId, bool alreadyOwned = false);

    CardFragmentGet(int cardId, bool alreadyOwned);

    /// The listener runs just before the popup goes.
    void init_BtnOKFunc(std::function<void()> listener) { onClose_ = std::move(listener); }

private:
    enum class Stage { Opening, Card, Figure };

    void action_start();
    void shows_cardInfo();
    void onTap();
    void show_armatures();
    void close();

    const CardRow& cardInfo_;
    bool alreadyOwned_;
    Stage stage_ = Stage::Opening;
    Handle<Node> card_;
    std::function<void()> onClose_;
};

} // namespace qm
