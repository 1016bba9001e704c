#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Files.h"
#include "platform/engine/Engine.h"
#include "platform/engine/draw/Display.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace qm {

/// A run with an engine and an empty scene, off screen and on a simulated clock. The test fails on an error or a
/// missing asset that it has not asked for with `takeProblems`.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    /// Without `assetRoot`, the asset root is the empty folder `assets`, which the test may fill.
    explicit EngineTest(int width = 960, int height = 640, const std::optional<std::filesystem::path>& assetRoot = {});
    ~EngineTest() override;

    Scene& scene() { return *engine.scene(); }

    void step(int frames = 1);
    void wait(double seconds);
    void tap(Vec2 point);
    /// In `frames` even moves, a frame apart.
    void drag(Vec2 from, Vec2 to, int frames = 10);

    Image screenshot();
    /// The colour that the pixel at a world point is drawn in.
    Color pixelAt(Vec2 point);
    /// Writes a plain picture into `assets`.
    void makePicture(std::string_view path, int width, int height, Color color = Color::white());

    /// The errors and missing assets that were reported since the last call.
    std::vector<std::string> takeProblems();

    TempDir assets;
    TempDir state;
    Display display;
    qm::Run run;
    Clock& clock;
    Files& files;
    Engine& engine;

private:
    std::size_t problemsTaken_ = 0;
};

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

} // namespace qm
