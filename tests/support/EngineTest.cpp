/*
 * Builds a run with a simulated clock, temporary folders and an engine, and lets a test drive it
 * frame by frame. Time moves only through step, on which wait, tap and drag are built. Reported
 * problems pile up in Diagnostics, and the destructor fails the test over those not taken.
 */
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace qm {
namespace {

constexpr double kNoonOfSomeDay = 1'800'014'400;

} // namespace

EngineTest::EngineTest(int width, int height, const std::optional<std::filesystem::path>& assetRoot)
    : display(width, height),
      clock(run.emplace<Clock>(kNoonOfSomeDay)),
      files(run.emplace<Files>(assetRoot.value_or(assets.path()), state.path())),
      engine(run.emplace<Engine>(display)) {
    Diagnostics::fun_Instance().setLogSink([](std::string_view) {});
    engine.runScene();
}

EngineTest::~EngineTest() {
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

void EngineTest::step(int frames) {
    for (int i = 0; i < frames; ++i)
        engine.step(kFrame);
}

void EngineTest::wait(double seconds) {
    // Rounds because the quotient may fall just under a whole number: 0.1 seconds must give 6
    // frames, not 5.
    step(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineTest::tap(Vec2 point) {
    engine.touches().begin(0, point);
    // The press gets a frame of its own before the release.
    step();
    engine.touches().end(0, point);
    step();
}

void EngineTest::drag(Vec2 from, Vec2 to, int frames) {
    engine.touches().begin(0, from);
    for (int i = 1; i <= frames; ++i) {
        step();
        engine.touches().move(0, from + (to - from) * i / frames);
    }
    engine.touches().end(0, to);
    step();
}

Image EngineTest::screenshot() {
    engine.draw();
    return display.capture();
}

Color EngineTest::pixelAt(Vec2 point) {
    const Vec2 pixel = display.toWindow(point);
    // A point on the border between two rows counts to the upper one: y 10.0 and 9.5 both give row
    // 9. So y must be above 0.
    return screenshot().at(static_cast<int>(pixel.x), static_cast<int>(std::ceil(pixel.y)) - 1);
}

void EngineTest::makePicture(std::string_view path, int width, int height, Color color) {
    Image(width, height, color).savePng(assets / "res" / path);
}

std::vector<std::string> EngineTest::takeProblems() {
    const auto& problems = Diagnostics::fun_Instance().problems();
    // Remembers how many problems have been handed out, so the next call begins after them.
    const auto taken = static_cast<std::ptrdiff_t>(std::exchange(problemsTaken_, problems.size()));
    return {problems.begin() + taken, problems.end()};
}

void PrintTo(Vec2 point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(Size size, std::ostream* out) {
    *out << fmt::format("{} x {}", size.width, size.height);
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("{} x {} at ({}, {})", rect.width, rect.height, rect.x, rect.y);
}

void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

} // namespace qm
