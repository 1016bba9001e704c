#pragma once

#include "game/views/public/node/IconNode.h"
#include "platform/engine/nodes/Progress.h"
#include "platform/engine/widgets/ImageView.h"

#include <optional>
#include <string>
#include <string_view>

namespace qm {

struct CardRow;

/// "cards/player/<image>.png".
std::string portraitPath(int image);

/// Where a portrait's face usually is, from its top left.
inline constexpr Vec2 kPortraitFocus{100, 100};

/// What a small card shows of a hero.
struct CardLook {
    /// The grade, which picks the frame.
    int jobInfoType = 1;
    Vec2 cPoint = kPortraitFocus;
    int image = 0;
};

/// The small card: the frame of a grade around a square cut of the portrait. Its `mId` is the card id that it was
/// given.
class CardSprite : public IconNode {
public:
    static constexpr double kPortraitScale = 0.4;

    Handle<ImageView> image_bg;
    Handle<Sprite> image_icon;
    Handle<Progress> lbar_blood;
    int cardType = 1;
    /// The row of the last `initCardWithId`, if it found one.
    const CardRow* card_info = nullptr;

    // These add new views over those that it has.
    void init(int cardId, int image, int frameType, Callback onClick = {});
    void initCard(int frameType, int image, Vec2 focus = kPortraitFocus, int cardId = 0);
    /// Shows nothing new for an id without a row. An empty `framePic` gives no frame.
    void initCardWithId(int cardId, double scale = kPortraitScale, std::optional<std::string_view> framePic = {});

    // These refill the views that it has.
    void initCardWithInfo(const CardLook& info, double scale = kPortraitScale, bool grey = false);
    void initCardByGui(int frameType, int image, Vec2 focus = kPortraitFocus, int cardId = 0);
    void initEmpty(std::string_view framePic = {});
    /// Shows the frame of the next grade.
    void update_bg();

    void initStar(int count);
    /// Adds a health bar below, and for a fallen hero the dead look.
    void initHp(double hp, double max);

private:
    void showFrame(std::string_view picture);
    void addPortrait(int image, Vec2 focus, double scale);
};

} // namespace qm
