#pragma once

#include "platform/core/Run.h"

#include <memory>
#include <string>
#include <string_view>

namespace qm {

/// Names one playing of an effect. Stopping one that has ended, or `EffectId::None`, does nothing.
enum class EffectId : unsigned { None };

/// Music and sound effects, by path. Without a sound device everything works as usual, in silence. A file that is
/// absent or damaged is reported once.
class Audio : public Singleton<Audio> {
public:
    enum class Output { Silent, Device };

    explicit Audio(Output output = Output::Silent);
    ~Audio();

    void playMusic(std::string_view path, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// The path of the music that is playing and not paused; empty when there is none.
    std::string_view playingMusic() const { return musicPaused_ ? std::string_view() : music_; }

    EffectId playEffect(std::string_view path, bool loop = false);
    void stopEffect(EffectId id);

private:
    class Device;

    std::unique_ptr<Device> device_;
    std::string music_;
    bool musicPaused_ = false;
    unsigned lastEffect_ = 0;
};

} // namespace qm
