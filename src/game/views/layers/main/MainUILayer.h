#pragma once

#include "frame/base/BaseLayer.h"
#include "platform/core/Timers.h"

namespace qm {

class HomeBackground;
class MenuCircleLayer;
class Sprite;

/// The home screen, which every feature returns to. A drag anywhere turns its wheel, which runs on and comes to rest
/// with a sector at the top; a tap on one of the three sectors in sight opens it. It is hidden, never removed.
class MainUILayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "MAIN", .cached = true};

    /// Empty once today's sign-in reward is taken.
    Handle<Node> effect_NewMsg_Signin;

    MainUILayer();

    /// Shows the gift button while a gift waits.
    void init_statusUi();
    /// Offers the tutorial the steps that are played here. Each entry does, and the logic for the scene's first
    /// screen, which has no enter step.
    void offerTutorialSteps();

private:
    enum class TapArea { None, Left, Top, Right };
    static TapArea areaAt(Vec2 point);

    void fun_enter(int tag) override;
    void fun_exit(int tag) override;

    void addWheel();
    void addSideButtons();

    bool onTouchBegan(Vec2 point);
    void onTouchMove(Vec2 point);
    void onTouchEnded(TapArea tapped);
    TapArea tappedArea(Vec2 end) const;
    void turn(double step);
    void deaccelerateScrolling();
    void settle();

    Handle<HomeBackground> background_;
    Handle<MenuCircleLayer> menu;
    Handle<Sprite> spTxt;
    Handle<Node> btnGifts;

    /// The wheel's angle in degrees, clockwise.
    double rota = 0;
    /// The last step of the drag, in points.
    double mMoveLen = 0;
    Vec2 mBeginTouch;
    Vec2 mTouchPoint;
    /// What the last touch tapped, which opens when the wheel settles.
    TapArea mClickIndex = TapArea::None;
    bool touched_ = false;
    /// The wheel does not run by itself: it is held, or has settled.
    bool mDragging = false;
    bool mPlayMoveSound = false;
    TimerId schedulerDeaccelerate = TimerId::None;
};

} // namespace qm
