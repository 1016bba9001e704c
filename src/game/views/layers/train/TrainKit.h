#pragma once

#include "game/views/public/layer/ButtonLayer.h"
#include "platform/engine/Node.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Button;
class Label;
class Progress;
class TouchEffectLayer;

// What the training and recruit screens are put together from.

/// The places that those screens share, and their drawing order.
namespace TrainPlace {
inline constexpr Rect panel{408, 4, 544, 526};
/// The middle of what the heads-up bar leaves free.
inline constexpr Vec2 dialog{480, 290};
// Within the panel.
inline constexpr Vec2 heading{272, 495}, card{272, 292}, strip{272, 59};

inline constexpr int effectZ = 10, dialogZ = 15, pickerZ = 20, confirmZ = 30;
} // namespace TrainPlace

/// One of the panels on the right of the hero list.
class TrainPanel : public Node {
protected:
    /// With the parchment and a heading. A screen without tabs gives their room to the panel.
    explicit TrainPanel(std::string_view heading, double extraHeight = 0);

    void addHeading(std::string_view text, Vec2 place);
};

/// Adds a zoom list of that name on the left of a screen, under the heads-up bar.
template <class List>
List& addHeroList(Node& screen, std::string name) {
    auto& list = screen.addAt<List>({8, 4}, std::move(name));
    list.setScale(0.975);
    list.fun_setClickMovePix(8);
    return list;
}

/// Dims the window and takes every touch. A tap plays the close sound and calls `onTap`.
Node& addMask(Node& parent, std::function<void()> onTap);
/// A window, around its parent's origin, that keeps touches from what lies beneath it.
Node& addWindow(Node& parent, std::string_view picture, Size size);
/// Puts a question with OK and cancel over a screen.
void askToConfirm(Node& screen, std::string_view question, std::function<void()> onOk);
void addStars(Node& parent, int count, Vec2 first, double step, double scale);
/// Makes a halo turn for as long as it lives.
void action_rotateby(Node& halo);

/// A sheet of the folder "movie/train/".
struct TrainEffect {
    std::string_view sheet;
    int frames = 0;
    /// For how long it stays.
    double seconds = 0;
    double frameTime = 0.03;
    bool loop = false;

    /// Null when the sheet is missing.
    Node* start(Node& host, Vec2 place) const;
    /// Starts it, and lasts as long as it stays. For `host` to run.
    Action on(Node& host, Vec2 place) const;
};

/// The flash with which an advancement and a recruiting end. For `host` to run.
Action cardFlash(Node& host, Vec2 place);

/// While it is in the scene, the game takes no touches.
class TouchBlock : public Node {
protected:
    void entered() override;
    void exiting() override;

private:
    Handle<TouchEffectLayer> layer_;
};

/// A bar with "<value>/<whole>" on it, around its origin.
class CountBar : public Node {
public:
    explicit CountBar(Size size);

    /// Full when nothing is needed.
    void show(double value, int whole);
    void clear();
    /// Without a picture, the usual one.
    void setFill(std::string_view picture = {});

private:
    Handle<Progress> fill_;
    Handle<Label> count_;
};

/// The strip at the foot of a panel, around its origin, with a hero's fragments on its left half.
class FragmentStrip : public Node {
public:
    Handle<CountBar> bar;
    Handle<Button> btnWhereOut;

    explicit FragmentStrip(std::function<void()> onWhereOut);
};

/// A button that glows while its action is ready, and is grey, but still takes taps, while it is not.
class ReadyButton : public ButtonLayer {
public:
    ReadyButton(std::string_view caption, std::function<void()> onTap);

    void update_action(bool isOk);

private:
    Handle<Sprite> glow_;
};

/// Eight tiles in two columns, around its origin, for the bonuses of a piece of equipment.
class BonusTiles : public Node {
public:
    explicit BonusTiles(Size tile) : tile_(tile) {}

    /// The lines are rich text. The tiles beyond them are blank.
    void show(const std::vector<std::string>& lines);

private:
    Size tile_;
};

/// The pitch of the rows of `addWhereOutRows`.
inline constexpr double kWhereOutRowHeight = 45;
/// Adds the places where something drops, as rows that lead there, hanging from `top`. They scroll when there are more
/// than `rowsInView`.
Node& addWhereOutRows(Node& parent, std::string_view whereOut, Vec2 top, double rowsInView);

} // namespace qm
