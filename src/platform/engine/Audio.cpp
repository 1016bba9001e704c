/*
 * Plays music and effects through SDL_mixer. Audio finds the files and keeps the state that
 * callers can see, such as the current path, the pause and the effect ids, whether or not there is
 * a device. Device owns the mixer and the loaded sounds, and exists only if output was asked for
 * and could be opened. Each use of the mixer therefore first checks device_.
 */
#include "platform/engine/Audio.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

namespace qm {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;

std::optional<std::filesystem::path> findSound(std::string_view path) {
    auto file = Files::fun_Instance().find(path);
    if (!file)
        reportMissing("sound", path);
    return file;
}

Mix_Chunk* loadEffect(const std::filesystem::path& file) {
    // SDL_mixer forgets to close a file that it can't decode.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
    // The 0 leaves closing to the unique_ptr, which does it on success and failure alike.
    return source ? Mix_LoadWAV_RW(source.get(), 0) : nullptr;
}

} // namespace

class Audio::Device {
public:
    /// Nothing when the machine has no sound device.
    static std::unique_ptr<Device> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return nullptr;
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(kChannels);
        return std::make_unique<Device>();
    }

    // The sounds must be freed while the mixer is still open. The members' own destructors would
    // run only after this body, which is too late.
    ~Device() {
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::filesystem::path& file, bool loop) {
        music_.reset(Mix_LoadMUS(file.c_str()));
        // Music counts plays, so 1 is once; for the effects' channels below the number counts
        // repeats, so once is 0. In both, -1 loops without end.
        if (music_)
            Mix_PlayMusic(music_.get(), loop ? -1 : 1);
        else
            reportMissing("sound", file.native());
    }

    void playEffect(const std::filesystem::path& file, bool loop, EffectId id) {
        // An effect is decoded at its first playing and kept until the device closes. A failed
        // load stays as a null entry, so the file isn't read again.
        auto [entry, isNew] = effects_.try_emplace(file, nullptr, Mix_FreeChunk);
        if (isNew)
            entry->second.reset(loadEffect(file));
        if (!entry->second)
            return reportMissing("sound", file.native());
        // With -1 the mixer picks a free channel, and gives -1 when all are busy; the effect is
        // then dropped.
        if (const int channel = Mix_PlayChannel(-1, entry->second.get(), loop ? -1 : 0); channel >= 0)
            playing_.at(channel) = id;
    }

    void stopEffect(EffectId id) {
        if (const auto found = std::ranges::find(playing_, id); found != playing_.end())
            Mix_HaltChannel(static_cast<int>(found - playing_.begin()));
    }

private:
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects_;
    // The last effect started on each channel, by channel number. A new effect overwrites the id,
    // so an old id can't stop its successor.
    std::array<EffectId, kChannels> playing_{};
};

Audio::Audio(Output output) : device_(output == Output::Device ? Device::open() : nullptr) {}

Audio::~Audio() = default;

void Audio::playMusic(std::string_view path, bool loop) {
    // Comes before the search, so the old music ends even if the new file is absent.
    stopMusic();
    const auto file = findSound(path);
    if (!file)
        return;
    music_ = path;
    if (device_)
        device_->playMusic(*file, loop);
}

void Audio::stopMusic() {
    // Clears the pause, which would otherwise carry over to the next music.
    resumeMusic();
    music_.clear();
    if (device_)
        Mix_HaltMusic();
}

void Audio::pauseMusic() {
    musicPaused_ = true;
    if (device_)
        Mix_PauseMusic();
}

void Audio::resumeMusic() {
    musicPaused_ = false;
    if (device_)
        Mix_ResumeMusic();
}

EffectId Audio::playEffect(std::string_view path, bool loop) {
    const auto file = findSound(path);
    if (!file)
        return EffectId::None;
    // Counted up before use, so the first id is 1 and differs from None.
    const EffectId id{++lastEffect_};
    if (device_)
        device_->playEffect(*file, loop, id);
    return id;
}

void Audio::stopEffect(EffectId id) {
    // None also marks the channels not used yet, so it must not be looked up.
    if (device_ && id != EffectId::None)
        device_->stopEffect(id);
}

} // namespace qm
