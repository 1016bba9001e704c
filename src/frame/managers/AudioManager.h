#pragma once

#include "frame/managers/constants/Effect.h"
#include "platform/core/Run.h"
#include "platform/engine/Audio.h"

#include <string_view>

namespace qm {

/// Plays the music and the sound effects, each only while its switch is on. The switches are kept in the settings.
class AudioManager : public Singleton<AudioManager> {
public:
    struct Switches {
        bool music = true;
        bool effect = true;
    };
    Switches Audio;

    /// Takes the switches from the settings.
    void fun_init();
    void fun_saveAudio() const;

    /// Starts the default music anew.
    void fun_playerMusic() const;
    void fun_playCustomMusic(std::string_view name) const;
    /// Nothing resumes the music; it is only started anew.
    void fun_pauseMusic() const;
    void fun_openMusic();
    void fun_closeMusic();

    /// Gives the id by which a looping effect is stopped; `EffectId::None` while effects are off.
    EffectId fun_playCustomEffect(std::string_view name, bool loop = false) const;
    EffectId fun_playCombatEffect(std::string_view name, bool loop = false) const;
    void fun_stopCustomEffect(EffectId effectId) const;
    void fun_openEffect();
    /// Effects that are playing go on to their end.
    void fun_closeEffect();

private:
    EffectId play(std::string_view folder, std::string_view name, bool loop) const;
};

/// The sound of a tap: `playEffect(Effect::NormalCommit)`.
inline void playEffect(std::string_view name) {
    AudioManager::fun_Instance().fun_playCustomEffect(name);
}

} // namespace qm
