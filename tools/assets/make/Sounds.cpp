#include "tools/assets/Plan.h"
#include "tools/assets/make/Makers.h"
#include "tools/assets/sound/Synthesizer.h"

#include <lame/lame.h>
#include <memory>
#include <mutex>

namespace qm::assets {
namespace {

constexpr int kKilobitsPerSecond = 80;
constexpr int kFastQuality = 7;
/// The most that LAME writes beyond 1.25 bytes a sample.
constexpr std::size_t kEncoderSlack = 7200;

std::string encodeMp3(const Samples& samples) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_mode(encoder.get(), MONO);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_brate(encoder.get(), kKilobitsPerSecond);
    lame_set_quality(encoder.get(), kFastQuality);
    if (lame_init_params(encoder.get()) < 0)
        throw std::runtime_error("cannot start the MP3 encoder");

    std::vector<unsigned char> bytes(samples.size() * 5 / 4 + 2 * kEncoderSlack);
    const int room = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer_ieee_float(encoder.get(), samples.data(), samples.data(),
                                                   static_cast<int>(samples.size()), bytes.data(), room);
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes.data() + body, room - body);
    if (tail < 0)
        throw std::runtime_error("cannot encode the sound");
    // This first frame tells a player how much silence the encoder added, so that music loops without a gap.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + tail};
}

std::vector<std::string> makeSound(const Recipe& recipe) {
    const Samples samples = synthesize(recipe);
    recipe.requireAllRead();
    // LAME fills tables that all its encoders share whenever one starts.
    static std::mutex oneEncoderAtATime;
    const std::scoped_lock lock(oneEncoderAtATime);
    return {encodeMp3(samples)};
}

} // namespace

void planSounds(Plan& plan) {
    plan.visit("sound", [&](const std::string& path, const Recipe& entry, const Recipe& variables) {
        plan.add({{Plan::kAssets + "audio/" + path + ".mp3"}, plan.content().expand(entry, variables), makeSound});
    });
}

} // namespace qm::assets
