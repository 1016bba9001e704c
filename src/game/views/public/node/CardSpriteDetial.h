#pragma once

#include "platform/engine/nodes/Progress.h"
#include "platform/engine/text/BitmapLabel.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/widgets/ImageView.h"

#include <array>
#include <optional>

namespace qm {

class CardInfo;
struct CardRow;

/// The detail card, 260 x 360 around its origin: portrait, name, level, stars, battle point and four attributes. Its
/// frame takes the touches that land on it. A level or battle point that a refresh has hidden stays hidden.
class CardSpriteDetial : public Node {
public:
    Handle<ImageView> image_bg;
    std::array<Handle<Sprite>, 5> imgStars;
    Handle<Progress> expbar;

    CardSpriteDetial();

    /// Adds the experience bar.
    void init_Exp();
    /// Fills the experience bar, and shows or hides the battle point.
    void show_combat(bool shown);
    /// A share from 0 to 100 that later refreshes show in place of the card's own.
    void show_Exp(double percent) { fixedExp_ = percent; }
    void initStar(int count);

    /// Shows a parsed card.
    void fun_Refresh(const CardInfo& card, std::optional<int> battlePoint = {});
    /// Shows a form that nobody owns: its base attributes, and no level. The stars stay as they are.
    void fun_Refresh(const CardRow& row);

    Rect localBounds() const override { return Rect::around({}, size()); }

private:
    void addLevel();
    void addBattlePoint();
    void addAttributes();
    void showForm(const CardRow& row);
    void showAttributes(double health, double power, double intellect, double agility);

    Handle<Sprite> portrait_;
    Handle<Label> name_;
    Handle<Node> levelBadge_;
    Handle<BitmapLabel> level_;
    Handle<Node> expBackground_;
    Handle<Node> battlePointLine_;
    Handle<BitmapLabel> battlePoint_;
    std::array<Handle<Label>, 4> attributes_;
    std::optional<double> fixedExp_;
};

} // namespace qm
