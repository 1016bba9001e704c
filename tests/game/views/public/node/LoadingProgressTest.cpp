/*
 * Checks that the language table holds each loading tip's key, then lets a progress node run for
 * 1.5 seconds and expects at least one tip's text on show.
 */
#include "game/views/public/node/LoadingProgress.h"

#include "frame/managers/constants/LoadingTips.h"
#include "platform/zq/LanguageProperties.h"
#include "tests/support/FrameTest.h"

#include <algorithm>

namespace qm {
namespace {

class LoadingProgressTest : public FrameTest {};

TEST_F(LoadingProgressTest, EveryTipIsATextOfTheTableAndOneShowsInTime) {
    for (const char* key : LOADINGTIPS)
        EXPECT_TRUE(zq::LanguageProperties::holds(key)) << key;
    engine.runScene().add<LoadingProgress>(1);
    wait(1.5);
    EXPECT_TRUE(std::ranges::any_of(LOADINGTIPS, [this](const char* key) { return shows(zq::text(key)); }));
}

} // namespace
} // namespace qm
