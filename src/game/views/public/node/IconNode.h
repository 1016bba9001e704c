#pragma once

#include "game/views/public/layer/ButtonLayer.h"
#include "platform/engine/text/BitmapLabel.h"

#include <cstdint>
#include <string>

namespace qm {

/// The base of the small card and the item nodes: 80 x 80 around its origin, with a count and a fragment mark on
/// request.
class IconNode : public ButtonLayer {
public:
    static constexpr Size kSize{80, 80};

    bool isFragment = false;
    /// The count, once there is one.
    Handle<BitmapLabel> lbl_num;

    IconNode();

    void initFragment();
    /// The font of the count, if that is still to be made.
    void intCurNum_BMFont(std::string font) { countFont_ = std::move(font); }
    void intCurNum(std::int64_t count);
    /// Adds "<cur>/<max>" in the count's place.
    void initNum(std::int64_t cur, std::int64_t max);

protected:
    /// Marks and counts stay above the pictures of a later fill.
    static constexpr int kAbovePictures = 1;

    Sprite& addFragmentMark();

private:
    std::string countFont_ = "fonts/itemsale_num.fnt";
};

/// "common/equip/a_eqitem<grade>_bg.png"; grade 0 is the empty frame.
std::string itemFramePath(int grade);

/// The scale of an item's icon in its frame.
inline constexpr double kItemIconScale = 0.6;

} // namespace qm
