// What the engine adds to a frame, over drawing the same quads with SDL alone.

#include "platform/engine/Engine.h"
#include "platform/engine/draw/Canvas.h"
#include "platform/engine/draw/Display.h"
#include "platform/engine/nodes/Sprite.h"
#include "tools/bench/Measure.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

namespace qm::bench {
namespace {

constexpr int kSprites = 2000;
constexpr int kSide = 32;
constexpr Vec2 kSway(40, 24);

Vec2 homeOf(int sprite) {
    return Vec2(kSide + sprite * 37 % 850, kSide + sprite * 53 % 550);
}

/// The same scene by hand: every quad sways from its home and back in two seconds.
class BareLoop {
public:
    BareLoop(Display& display, const Texture& texture) : renderer_(display.renderer()), texture_(texture.native()) {
        for (int first = 0; first < 4 * kSprites; first += 4)
            indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    void frame(double seconds) {
        time_ += seconds;
        const Vec2 offset = kSway * (1 - std::abs(std::fmod(time_, 2) - 1));
        vertices_.clear();
        for (int i = 0; i < kSprites; ++i) {
            const Vec2 middle = homeOf(i) + offset;
            const auto left = static_cast<float>(std::round(middle.x - kSide / 2.0));
            const auto top = static_cast<float>(std::round(kDesignSize.height - middle.y - kSide / 2.0));
            for (const SDL_FPoint corner : {SDL_FPoint{0, 0}, {1, 0}, {1, 1}, {0, 1}})
                vertices_.push_back({{left + corner.x * kSide, top + corner.y * kSide}, {255, 255, 255, 255}, corner});
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        SDL_RenderPresent(renderer_);
    }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    double time_ = 0;
};

void movingSprites(benchmark::State& state) {
    constexpr double kFrame = 1.0 / 60;
    Display display(960, 640);
    Run run;
    Engine& engine = run.emplace<Engine>(display);
    const auto texture = std::make_shared<Texture>(Image(kSide, kSide, {200, 120, 40, 200}));
    Scene& scene = engine.runScene();
    for (int i = 0; i < kSprites; ++i) {
        scene.addAt<Sprite>(homeOf(i), SpriteFrame::of(texture))
            .run(act::forever(act::sequence({act::moveBy(1, kSway), act::moveBy(1, -kSway)})));
    }
    const auto engineFrame = [&] {
        engine.step(kFrame);
        engine.draw();
        display.present();
    };
    BareLoop bare(display, *texture);
    engineFrame();
    bare.frame(kFrame);

    double ours = 0;
    double theirs = 0;
    const std::size_t allocationsBefore = allocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        ours += processorSeconds(std::ref(engineFrame));
        theirs += processorSeconds([&] { bare.frame(kFrame); });
    }
    const std::size_t allocations = allocationCount() - allocationsBefore;
    state.counters["frame_vs_bare_sdl"] = ours / theirs;
    state.counters["frame_allocations"] = static_cast<double>(allocations);
    state.counters["frame_draw_calls"] = engine.canvas().drawCalls();
}
BENCHMARK(movingSprites)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm::bench
