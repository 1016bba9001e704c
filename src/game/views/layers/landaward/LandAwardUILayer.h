#pragma once

#include "frame/base/BaseLayer.h"

#include <map>

namespace qm {

class ActivityLayer;
class Button;
class Sprite;
class TableScrollLayer;
enum class ActivityId;

/// The window of the daily sign-in and the timed activities, an overlay over the screens: a column of the activities
/// that the server lists and the page of the chosen one, the sign-in's grid of days at first. It opens empty and gets
/// its body when the sign-in record comes, its column when the list comes, in either order. A touch that begins beside
/// its panel closes it, and so does a claim. While one window stands, no second one opens.
class LandAwardUILayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "LANDAWARD"};

    LandAwardUILayer();

    /// Opens a window over the screens, unless the last one still stands. Null then.
    static LandAwardUILayer* notifierCreate();

    /// Builds the body once, with the sign-in page; a later record changes nothing of a built window.
    void create_LandAwardUI();
    /// Builds the column of activities anew from the list.
    void initLeftList();
    /// Shows the page of an activity, making it the first time, and redraws it from its record.
    void update_ActLayers(ActivityId id);
    /// The rewards of the last redeemed gift code.
    void show_ActivationCodeGift();
    void fun_close();

private:
    void fun_enter(int) override {}
    void addSignInPage();
    /// The grid of the days.
    void init();
    void addDay(TableScrollLayer& grid, int day);
    void select(Button& button, int activityId);

    Handle<Node> bgLayer;
    std::map<int, Handle<Node>> ActLayers;
    Handle<TableScrollLayer> leftList;
    Handle<Sprite> img_title;
    Handle<Button> selectedActBtn;
    bool built_ = false;
};

} // namespace qm
