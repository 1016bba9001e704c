#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <optional>
#include <string>

namespace qm {

class BitmapLabel;
class CardInfo;
class Label;
class Progress;

/// What a cell of a card book shows: a card or a player. What is absent is left out.
struct CardBookEntry {
    /// Tells the book's owner which card or player it is.
    int id = 0;
    int cardType = 1;
    int image = 0;
    std::string name;
    std::optional<int> level;
    std::optional<int> cardLevel;
    int teamCombat = 0;
    std::optional<std::string> icharacter; ///< A trait.
    std::optional<int> jobType;
    bool fullLevel = false;
    std::optional<int> expPercent;
    bool isGray = false;
    bool isSelected = false;
    int star = 0;
    std::optional<int> vipLevel;

    static CardBookEntry of(const CardInfo& card);
};

/// A book of players shows their own level in place of their card's, and no stars or page numbers. A book of hero
/// fragments shows each hero as the small tile of the line-up pickers, with the fragment mark.
enum class CardBookMode { Cards, Players, Fragments };

class CardBookItem;

/// What the cells of a book do with touches. Set one of the two.
struct CardBookListener {
    /// Hears of a tap, and returns whether the cell's selection is to flip.
    std::function<bool(CardBookItem&)> onCardClick;
    /// Hears of every phase of a touch.
    std::function<void(CardBookItem&, TouchPhase)> onCardTouch;
};

/// One cell of a card book, centred on the node's position. Its entry, into which it writes its selection, must
/// outlive it.
class CardBookItem : public Node {
public:
    CardBookEntry& data;
    /// Its place in the whole book, from 1.
    const int mId;

    CardBookItem(CardBookEntry& entry, int place, CardBookMode mode, CardBookListener listener);

    /// Flips the selection, unless its page forbids that.
    void fun_Select();
    void fun_Gray(int level = 90);
    void fun_ShowColor() { fun_Gray(255); }

    void showLevel(int level);
    void showExp(int percent);

private:
    void addFace(CardBookListener listener, CardBookMode mode);
    void addBadges(CardBookMode mode);
    void addFooter(CardBookMode mode);
    void addTeamCombat(int combat);

    /// All that greying tints.
    Node& face_;
    Handle<BitmapLabel> level_;
    Handle<Label> trait_;
    Handle<Progress> expBar_;
    Handle<Node> selectedMark_;
};

} // namespace qm
