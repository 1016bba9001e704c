/*
 * Tests the music or effect switch before starting a sound, then passes the file's path to the
 * audio device. The switches are a copy of two settings: `fun_init` must fill it before the first
 * sound, and each change of a switch is written back and saved at once.
 */
#include "frame/managers/AudioManager.h"

#include "frame/managers/GameManager.h"

#include <fmt/format.h>

namespace qm {
namespace {

constexpr std::string_view kDefaultMusic = "beijing";

// Inside the class the name `Audio` means the switches, so the device is reached through this free
// function.
Audio& device() {
    return Audio::fun_Instance();
}

std::string soundFile(std::string_view folder, std::string_view name) {
    return fmt::format("appassets/audio/{}/{}.mp3", folder, name);
}

} // namespace

void AudioManager::fun_init() {
    Audio = {.music = settings().BackgroundMusic, .effect = settings().EffectMusic};
}

void AudioManager::fun_saveAudio() const {
    settings().BackgroundMusic = Audio.music;
    settings().EffectMusic = Audio.effect;
    settings().save();
}

void AudioManager::fun_playerMusic() const {
    fun_playCustomMusic(kDefaultMusic);
}

void AudioManager::fun_playCustomMusic(std::string_view name) const {
    // A name asked for while music is off is not remembered; `fun_openMusic` starts the default
    // one.
    if (Audio.music)
        device().playMusic(soundFile("bg", name));
}

void AudioManager::fun_pauseMusic() const {
    device().pauseMusic();
}

void AudioManager::fun_openMusic() {
    // The switch has to be on first, as `fun_playerMusic` ends in a test of it.
    Audio.music = true;
    fun_playerMusic();
    fun_saveAudio();
}

void AudioManager::fun_closeMusic() {
    Audio.music = false;
    fun_pauseMusic();
    fun_saveAudio();
}

EffectId AudioManager::fun_playCustomEffect(std::string_view name, bool loop) const {
    return play("effect", name, loop);
}

EffectId AudioManager::fun_playCombatEffect(std::string_view name, bool loop) const {
    return play("combat", name, loop);
}

EffectId AudioManager::play(std::string_view folder, std::string_view name, bool loop) const {
    // The folder "combat" and the name "hit" give "appassets/audio/combat/hit.mp3".
    return Audio.effect ? device().playEffect(soundFile(folder, name), loop) : EffectId::None;
}

void AudioManager::fun_stopCustomEffect(EffectId effectId) const {
    device().stopEffect(effectId);
}

void AudioManager::fun_openEffect() {
    Audio.effect = true;
    fun_saveAudio();
}

void AudioManager::fun_closeEffect() {
    Audio.effect = false;
    fun_saveAudio();
}

} // namespace qm
