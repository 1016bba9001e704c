#include "tools/assets/sound/Synthesizer.h"

#include "tools/assets/Dice.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

namespace qm::assets {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLongestSound = 120;

struct Partial {
    double ratio = 0;
    double level = 0;
};

/// An instrument: a few sine partials, and noise filtered around the note's pitch.
struct Voice {
    std::string_view name;
    std::array<Partial, 6> partials{};
    double attack = 0.003;
    /// The rate at which a held note dies away; higher partials go faster.
    double decay = 0;
    double release = 0.05;
    double noise = 0;
    double vibrato = 0;
    /// How many times too high the note begins, as a drum's does.
    double drop = 0;
};

constexpr Voice kVoices[] = {
    {.name = "bell", .partials = {{{1, 1}, {2, 0.4}, {3.01, 0.2}, {5.4, 0.12}}}, .decay = 4, .release = 0.7},
    {.name = "coin", .partials = {{{1, 1}, {2.76, 0.5}, {4.1, 0.25}}}, .decay = 10, .release = 0.25},
    {.name = "marimba", .partials = {{{1, 1}, {4, 0.3}, {9.2, 0.06}}}, .decay = 9, .release = 0.2},
    {.name = "wood", .partials = {{{1, 1}, {2.6, 0.5}}}, .attack = 0.001, .decay = 55, .noise = 0.25},
    {.name = "pluck",
     .partials = {{{1, 1}, {2, 0.6}, {3, 0.4}, {4, 0.25}, {5, 0.15}, {6, 0.1}}},
     .decay = 4,
     .release = 0.3},
    {.name = "piano", .partials = {{{1, 1}, {2, 0.4}, {3, 0.15}, {4, 0.08}}}, .decay = 2.2, .release = 0.2},
    {.name = "flute",
     .partials = {{{1, 1}, {2, 0.2}, {3, 0.08}}},
     .attack = 0.05,
     .decay = 0.4,
     .release = 0.12,
     .noise = 0.04,
     .vibrato = 0.004},
    {.name = "strings",
     .partials = {{{1, 0.6}, {1.004, 0.5}, {2.003, 0.35}, {2.995, 0.2}, {4.006, 0.12}}},
     .attack = 0.15,
     .release = 0.35,
     .vibrato = 0.002},
    {.name = "brass",
     .partials = {{{1, 0.7}, {2, 0.6}, {3, 0.45}, {4, 0.3}, {5, 0.2}, {6, 0.1}}},
     .attack = 0.03,
     .decay = 0.6,
     .release = 0.1,
     .vibrato = 0.002},
    {.name = "bass", .partials = {{{1, 1}, {2, 0.5}, {3, 0.2}}}, .attack = 0.008, .decay = 2.5},
    {.name = "chip", .partials = {{{1, 0.8}, {3, 0.27}, {5, 0.16}, {7, 0.11}}}, .decay = 3, .release = 0.02},
    {.name = "cry",
     .partials = {{{1, 0.5}, {2, 0.6}, {3, 0.8}, {4, 0.5}, {5, 0.25}}},
     .attack = 0.02,
     .decay = 1.5,
     .release = 0.1,
     .noise = 0.1,
     .vibrato = 0.02},
    {.name = "drum", .partials = {{{1, 1.4}}}, .attack = 0.001, .decay = 14, .release = 0.15, .noise = 0.2, .drop = 2},
    {.name = "snare", .partials = {{{0.1, 0.4}}}, .attack = 0.001, .decay = 24, .release = 0.1, .noise = 1},
    {.name = "hat", .attack = 0.001, .decay = 60, .noise = 0.7},
    {.name = "boom", .partials = {{{0.25, 0.8}}}, .decay = 5, .release = 0.5, .noise = 1.5, .drop = 3},
    {.name = "whoosh", .attack = 0.08, .release = 0.12, .noise = 1},
};

struct Note {
    double from;
    double to;
    double seconds;
};

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

/// A band-pass filter that gives white noise a pitch, at about the same loudness for every pitch.
class NoiseBand {
public:
    double next(double frequency) {
        const double tuning = std::min(0.9, kTurn * frequency / kSampleRate);
        low_ += tuning * band_;
        band_ += tuning * (dice_.between(-1, 1) - low_ - band_);
        return band_ / std::sqrt(tuning);
    }

private:
    Dice dice_{1};
    double low_ = 0;
    double band_ = 0;
};

Samples play(const Voice& voice, const Note& note) {
    constexpr double kVibratoRate = 5.5;
    constexpr double kDropRate = 45;
    Samples samples(samplesIn(note.seconds + voice.release));
    NoiseBand noise;
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double frequency = note.from * std::pow(note.to / note.from, std::min(1.0, time / note.seconds)) *
                                 (1 + voice.vibrato * std::sin(kTurn * kVibratoRate * time)) *
                                 (1 + voice.drop * std::exp(-kDropRate * time));
        phase += kTurn * frequency / kSampleRate;
        double value = voice.noise > 0 ? voice.noise * noise.next(frequency) * std::exp(-voice.decay * time) : 0;
        for (const auto& [ratio, level] : voice.partials)
            if (level > 0 && ratio * frequency < kSampleRate / 2.0)
                value += level * std::sin(phase * ratio) * std::exp(-voice.decay * time * (0.7 + 0.3 * ratio));
        const double letGo = 1 - std::max(0.0, time - note.seconds) / voice.release;
        samples[i] = static_cast<float>(value * std::min(1.0, time / voice.attack) * letGo * letGo);
    }
    return samples;
}

/// Of a name such as "A4", "C#5" or "Bb2".
double frequencyOf(const std::string& name, const Recipe& source) {
    const auto letter = std::string_view("C.D.EF.G.A.B").find(name.front());
    const std::string accidental = name.size() > 1 ? name.substr(1, name.size() - 2) : "?";
    const int octave = name.back() - '0';
    if (letter == std::string_view::npos || octave < 0 || octave > 9 ||
        (!accidental.empty() && accidental != "#" && accidental != "b"))
        source.fail("\"" + name + "\" is no note");
    const int semitone = static_cast<int>(letter) + (accidental == "#") - (accidental == "b") + 12 * (octave - 4) - 9;
    return 440 * std::pow(2, semitone / 12.0);
}

double stepsOf(const std::string& word, const Recipe& source) {
    const auto colon = word.find(':');
    double steps = colon == std::string::npos ? 1 : 0;
    if (colon != std::string::npos)
        std::from_chars(word.data() + colon + 1, word.data() + word.size(), steps);
    if (!(steps > 0))
        source.fail("\"" + word + "\" has no length");
    return steps;
}

void mixInto(Samples& mix, const Samples& part, std::size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i)
        mix[start + i] += static_cast<float>(gain * part[i]);
}

/// Gives the time at which the track's last step ends.
double addTrack(Samples& mix, const Recipe& track, double defaultStep) {
    const Voice& voice = choose(kVoices, track["voice"]);
    const Recipe notes = track["notes"];
    const double step = track["step"].number(defaultStep);
    const double gain = track["gain"].number(1);
    double time = track["start"].number(0);
    std::map<std::pair<std::string, double>, Samples> played;
    for (int round = track["repeat"].integer(1); round > 0; --round) {
        for (const std::string& word : split(notes.text(), " \n|")) {
            const double seconds = step * stepsOf(word, notes);
            if (time < 0 || seconds <= 0 || time + seconds > kLongestSound)
                track.fail("a sound lasts between no time and two minutes");
            for (const std::string& tone : split(word.substr(0, word.find(':')), "+-")) {
                const std::vector<std::string> ends = split(tone, ">");
                Samples& samples = played[{tone, seconds}];
                if (samples.empty())
                    samples = play(voice, {frequencyOf(ends.at(0), notes), frequencyOf(ends.back(), notes), seconds});
                mixInto(mix, samples, samplesIn(time), gain);
            }
            time += seconds;
        }
    }
    return time;
}

void addRoom(Samples& mix, double level) {
    const Samples dry = mix;
    for (const double delay : {0.043, 0.079, 0.131, 0.197, 0.283, 0.389}) {
        mixInto(mix, dry, samplesIn(delay), level);
        level *= 0.7;
    }
}

/// Lets what rings on past the end sound at the beginning, where the next round will need it.
void foldIntoLoop(Samples& mix, std::size_t length) {
    for (std::size_t i = length; i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length);
}

} // namespace

Samples synthesize(const Recipe& sound) {
    const double step = sound["step"].number(0.08);
    Samples mix;
    double length = sound["voice"].present() ? addTrack(mix, sound, step) : 0;
    for (const Recipe& track : sound["tracks"].list())
        length = std::max(length, addTrack(mix, track, step));
    if (const double room = sound["room"].number(0); room > 0)
        addRoom(mix, room);
    float peak = 0;
    if (sound["loop"].flag() && samplesIn(length) > 0)
        foldIntoLoop(mix, samplesIn(length));
    for (const float sample : mix)
        peak = std::max(peak, std::abs(sample));
    if (peak == 0)
        sound.fail("the sound is silent");
    const float gain = static_cast<float>(sound["volume"].number(0.6)) / peak;
    for (float& sample : mix)
        sample *= gain;
    return mix;
}

} // namespace qm::assets
