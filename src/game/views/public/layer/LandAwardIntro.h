#pragma once

#include "platform/engine/Node.h"

#include <string_view>

namespace qm {

class ImageView;

/// The text keys of a rules popup; by default those of the daily sign-in.
struct RuleTexts {
    std::string_view title = "lchar_qian_dao_shuo_ming";
    std::string_view intro = "lchar_qian_dao_shuo_ming_nei_rong";
};

/// The modal popup that explains a feature's rules, laid out on the design area. A tap beside its panel closes it.
class LandAwardIntro : public Layer {
public:
    /// The panel, 560 x 400. A caller may give it another picture, and content of its own.
    Handle<ImageView> bg;

    explicit LandAwardIntro(const RuleTexts& texts = {});
};

} // namespace qm
