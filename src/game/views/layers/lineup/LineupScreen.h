#pragma once

#include "frame/base/BaseLayer.h"
#include "game/views/layers/lineup/Lineup.h"
#include "game/views/layers/lineup/SelectHelperBookItem.h"

#include <functional>

namespace qm {

class BitmapLabel;
class Button;
class GameLoadingLayer;
class SelectHelperBookLayer;
class SelectHelperLineupLayer;

/// What the screens on which a line-up is picked share: the arena behind, the book, the bar, the power of the bar's
/// cards and the button that starts the fight, which shows the loading cover while the server is asked.
class LineupScreen : public BaseLayer {
protected:
    explicit LineupScreen(const ScreenTraits& traits);

    /// The book's tabs and its page arrows go to `onButton`, its tiles to `tileTapped`.
    void addBook(std::function<void(int tag)> onButton, BookLook look = BookLook::Campaign);
    /// A tapped slot gives its card back to the book.
    void addBar(const Lineup& lineup);
    void addPower();
    Button& addGoButton(std::function<void()> go);

    /// What a tap on a tile does; true when the card was taken.
    virtual bool tileTapped(const CardInfo& card, Vec2 from) = 0;
    /// Turns the book's pages for an arrow's tag; false for another tag.
    bool turnPages(int tag);
    /// The bar takes the card, or tells why it can't.
    bool placeCard(const CardInfo& card, Vec2 from);
    void showPower();
    /// The cover while the server is asked for the fight.
    GameLoadingLayer& showLoading();

    Handle<SelectHelperBookLayer> book_;
    Handle<SelectHelperLineupLayer> bar_;
    Handle<GameLoadingLayer> loadingLayer_;

private:
    void cardReset(const CardInfo& card);

    Handle<BitmapLabel> power_;
};

} // namespace qm
