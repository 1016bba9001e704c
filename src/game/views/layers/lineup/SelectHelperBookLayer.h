#pragma once

#include "game/views/layers/lineup/SelectHelperBookPage.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// The book from which a line-up is picked, around its origin: two facing pages, their arrows, and tabs on request. Its
/// owner holds the line-up, and so it is the owner who turns the pages.
class SelectHelperBookLayer : public Node {
public:
    /// The tags of its buttons. The tabs count on from `kFirstTab`.
    enum Tag { kNextArrow = 1, kPreviousArrow, kBookButton, kFirstTab };
    enum class Turn { Forward = 2, Back = -2 };

    SelectHelperBookLayer(std::function<void(int tag)> onButton, const TileHandler& onTile,
                          BookLook look = BookLook::Campaign);

    /// All are keys of the text table. An empty `buttonKey` gives no book button.
    void initButton(std::string_view buttonKey, const std::vector<std::string>& tabKeys, std::string_view selectedKey);
    /// Shows other cards: from the first page if `reset`, otherwise where the book lies open.
    void initialData(CardList cards, const Lineup& lineup, bool reset, BookMode mode = BookMode::All);
    void refreshData(Turn turn, const Lineup& lineup);
    /// Clears the mark of a card that has left the line-up.
    void resetItem(const CardInfo& card);

private:
    Button& addArrow(Tag tag, Vec2 place);
    void selectTab(int tag);
    /// Opens it at this left page, as far as it has pages.
    void open(int page, const Lineup& lineup);

    std::function<void(int tag)> onButton_;
    CardList cards_;
    BookMode mode_ = BookMode::All;
    BookLook look_;
    int page_ = 1;
    Handle<SelectHelperBookPage> leftPage_;
    Handle<SelectHelperBookPage> rightPage_;
    Handle<Button> previous_;
    Handle<Button> next_;
    std::vector<Handle<Button>> tabs_;
    ActionId tabsMoving_ = ActionId::None;
};

} // namespace qm
