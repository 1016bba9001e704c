#pragma once

#include "game/views/public/layer/LandAwardIntro.h"

namespace qm {

/// The slot machine's rules, with what each reel symbol stands for.
class LotteryRules : public LandAwardIntro {
public:
    LotteryRules();
};

} // namespace qm
