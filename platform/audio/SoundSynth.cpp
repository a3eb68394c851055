/*
 * Builds the named sounds from recipes, functions that add tones and noise bursts to a ToneBuffer,
 * which then becomes a clip. The kRecipes table ties each name to its function and a loop flag,
 * and the lookups below walk that table. Build makes a new clip on every call, while Shared builds
 * one per name for the whole process and can be called from several threads at once. All goes
 * through Shared, so it hands out the same objects.
 */
#include "platform/audio/SoundSynth.h"

#include <array>
#include <atomic>
#include <cmath>
#include <mutex>
#include <string>

#include "platform/audio/ToneBuffer.h"

namespace Zorvik::Platform {
namespace {

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
float Note(int midi) { return 440.f * std::pow(2.f, static_cast<float>(midi - 69) / 12.f); }

// A bell-like pluck: quick rise, steady fall.
Tone Pluck(double start, int midi, double length, float gain) {
    Tone t;
    t.start = start;
    t.length = length;
    t.frequency = Note(midi);
    t.sine = 0.7f;
    t.triangle = 0.3f;
    t.gain = gain;
    t.attack = 0.004;
    // The release scales with the note: a 0.45 s pluck gets 0.18 s, a 0.25 s one 0.1 s.
    t.release = length * 0.4;
    t.decay = 6;
    return t;
}

void Tap(ToneBuffer& b) {
    b.Add(Tone{.length = 0.05, .frequency = 1100, .endFrequency = 750, .sine = 0.6f, .triangle = 0.4f,
               .attack = 0.004, .release = 0.03, .decay = 40});
}

void Pick(ToneBuffer& b) {
    b.Add(Tone{.length = 0.13, .frequency = 520, .endFrequency = 840, .sine = 0.7f, .triangle = 0.3f,
               .attack = 0.005, .release = 0.06, .decay = 8});
    // Both ends are double those of the first tone (520 to 1040, 840 to 1680), so this is a quiet
    // octave above it.
    b.Add(Tone{.length = 0.1, .frequency = 1040, .endFrequency = 1680, .gain = 0.2f, .attack = 0.005,
               .release = 0.05, .decay = 10});
}

void Drop(ToneBuffer& b) {
    b.Add(Tone{.length = 0.15, .frequency = 620, .endFrequency = 330, .sine = 0.6f, .triangle = 0.4f,
               .gain = 0.8f, .attack = 0.005, .release = 0.07, .decay = 10});
    // A low tone under the first one gives the drop its weight.
    b.Add(Tone{.length = 0.11, .frequency = 170, .endFrequency = 95, .gain = 0.7f, .attack = 0.006,
               .release = 0.06, .decay = 12});
}

void Dish(ToneBuffer& b) {
    constexpr std::array<int, 4> kNotes{84, 88, 91, 96};  // C6 E6 G6 C7
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        // Notes start at 0, 0.07, 0.14 and 0.21 s. The last is held for 0.45 s instead of 0.25, so
        // the sound ends at 0.66 s.
        Tone t = Pluck(0.07 * static_cast<double>(i), kNotes[i], i + 1 == kNotes.size() ? 0.45 : 0.25, 0.6f);
        t.square = 0.15f;
        b.Add(t);
    }
}

void Combo(ToneBuffer& b) {
    constexpr std::array<int, 5> kNotes{88, 92, 95, 100, 104};  // E6 G#6 B6 E7 G#7
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        // Notes last 0.3 s but start only 0.045 s apart, so they pile up into a chord; the fifth
        // starts at 0.18 s and ends at 0.48 s.
        const double at = 0.045 * static_cast<double>(i);
        b.Add(Pluck(at, kNotes[i], 0.3, 0.55f));
        // An octave shimmer over each note.
        Tone shimmer = Pluck(at + 0.01, kNotes[i] + 12, 0.2, 0.15f);
        shimmer.triangle = 0;
        shimmer.sine = 1;
        b.Add(shimmer);
    }
}

void Coin(ToneBuffer& b) {
    b.Add(Tone{.length = 0.08, .frequency = Note(83), .sine = 0.5f, .square = 0.35f, .gain = 0.7f,
               .attack = 0.004, .release = 0.02});  // B5
    // Starts 0.01 s before the first tone ends, which leaves no gap between the two.
    b.Add(Tone{.start = 0.07, .length = 0.33, .frequency = Note(88), .sine = 0.5f, .square = 0.35f,
               .gain = 0.7f, .attack = 0.004, .release = 0.2, .decay = 5});  // E6
}

void Star(ToneBuffer& b) {
    b.Add(Tone{.length = 0.25, .frequency = 1300, .endFrequency = 2100, .gain = 0.5f, .attack = 0.01,
               .release = 0.1, .decay = 3});
    // The plucks enter while the 0.25 s sweep is still sounding, each quieter than the one before.
    b.Add(Pluck(0.12, 96, 0.4, 0.5f));   // C7
    b.Add(Pluck(0.2, 100, 0.4, 0.4f));   // E7
    b.Add(Pluck(0.28, 103, 0.35, 0.3f)); // G7
}

void Win(ToneBuffer& b) {
    constexpr std::array<int, 4> kRun{67, 72, 76, 79};  // G4 C5 E5 G5
    // The run's last note starts at 0.33 s and ends at 0.47 s, just after the chord enters at 0.46
    // s. A change to the step or the note length has to move the chord too.
    for (std::size_t i = 0; i < kRun.size(); ++i)
        b.Add(Tone{.start = 0.11 * static_cast<double>(i), .length = 0.14, .frequency = Note(kRun[i]),
                   .sine = 0.4f, .triangle = 0.3f, .square = 0.3f, .gain = 0.6f, .attack = 0.006,
                   .release = 0.05});
    constexpr std::array<int, 4> kChord{72, 76, 79, 84};  // C5 E5 G5 C6
    // Four notes sound together here, hence a gain of 0.35 each against 0.6 for the single notes
    // of the run.
    for (int midi : kChord)
        b.Add(Tone{.start = 0.46, .length = 0.75, .frequency = Note(midi), .sine = 0.5f, .triangle = 0.3f,
                   .square = 0.2f, .gain = 0.35f, .attack = 0.01, .release = 0.45, .decay = 1.5f});
}

void Lose(ToneBuffer& b) {
    constexpr std::array<int, 4> kNotes{67, 66, 65, 64};  // G4 F#4 F4 E4
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        // The first three notes last 0.22 s in steps of 0.24 s and sag by 3 percent, about half a
        // semitone. The last starts at 0.72 s, lasts 0.6 s and sinks by 15 percent, nearly three
        // semitones.
        const bool last = i + 1 == kNotes.size();
        const float f = Note(kNotes[i]);
        b.Add(Tone{.start = 0.24 * static_cast<double>(i), .length = last ? 0.6 : 0.22, .frequency = f,
                   .endFrequency = last ? f * 0.85f : f * 0.97f, .sine = 0.4f, .triangle = 0.6f, .gain = 0.6f,
                   .attack = 0.01, .release = last ? 0.35 : 0.06, .decay = last ? 1.5f : 0});
    }
}

void Button(ToneBuffer& b) {
    b.Add(Tone{.length = 0.045, .frequency = 660, .sine = 0.8f, .triangle = 0.2f, .attack = 0.004,
               .release = 0.025, .decay = 30});
    b.Add(Tone{.length = 0.035, .frequency = 1320, .gain = 0.25f, .attack = 0.004, .release = 0.02, .decay = 40});
}

void Whoosh(ToneBuffer& b) {
    // Attack and release take 0.36 of the 0.38 s, so the noise swells and fades with almost no
    // steady part, while the cutoff rises.
    b.Add(NoiseBurst{.length = 0.38, .cutoff = 350, .endCutoff = 3200, .attack = 0.16, .release = 0.2, .seed = 7});
}

void Tick(ToneBuffer& b) {
    b.Add(Tone{.length = 0.025, .frequency = 2100, .sine = 0.7f, .triangle = 0.3f, .attack = 0.003,
               .release = 0.015, .decay = 60});
    // 3150 Hz is one and a half times 2100 Hz, a fifth above the main tone.
    b.Add(Tone{.length = 0.02, .frequency = 3150, .gain = 0.3f, .attack = 0.003, .release = 0.012, .decay = 80});
}

void Freeze(ToneBuffer& b) {
    constexpr std::array<int, 4> kNotes{103, 100, 96, 91};  // G7 E7 C7 G6, falling like frost
    // The detuned partner beats at 0.004 times the note's frequency: about 12.5 times a second for
    // G7 and 6.3 for G6.
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        const double at = 0.06 * static_cast<double>(i);
        b.Add(Tone{.start = at, .length = 0.5, .frequency = Note(kNotes[i]), .gain = 0.35f, .attack = 0.008,
                   .release = 0.3, .decay = 3});
        // Slightly detuned partner: a slow glassy beat.
        b.Add(Tone{.start = at, .length = 0.5, .frequency = Note(kNotes[i]) * 1.004f, .gain = 0.25f,
                   .attack = 0.008, .release = 0.3, .decay = 3});
    }
    b.Add(NoiseBurst{.length = 0.6, .cutoff = 7000, .endCutoff = 4000, .gain = 0.25f, .attack = 0.03,
                     .release = 0.4, .seed = 11});
}

void Error(ToneBuffer& b) {
    b.Add(Tone{.length = 0.13, .frequency = 220, .sine = 0.3f, .square = 0.7f, .attack = 0.005, .release = 0.04});
    // Begins 0.03 s after the first buzz ends, so the ear hears two separate, falling tones.
    b.Add(Tone{.start = 0.16, .length = 0.18, .frequency = 185, .sine = 0.3f, .square = 0.7f, .attack = 0.005,
               .release = 0.08});
}

// 8 s at 120 bpm: C - Am - F - G, a soft pad, a bass on beats one and three
// and an eighth-note arpeggio. The last pad fades across the loop point.
constexpr double kBeat = 0.5;
constexpr double kBar = 4 * kBeat;
// Build gives this length to the loop buffer, so it must match what MusicMain writes: four chords
// of one 2 s bar each, 8 s. A fifth chord needs five bars here.
constexpr double kMusicSeconds = 4 * kBar;

void MusicMain(ToneBuffer& b) {
    struct Chord {
        std::array<int, 3> pad;
        int bass;
    };
    constexpr std::array<Chord, 4> kChords{{
        {{60, 64, 67}, 48},  // C
        {{57, 60, 64}, 45},  // Am
        {{57, 60, 65}, 41},  // F
        {{55, 59, 62}, 43},  // G
    }};
    constexpr std::array<int, 8> kArp{0, 1, 2, 1, 0, 1, 2, 3};  // index 3: the root an octave up
    for (std::size_t c = 0; c < kChords.size(); ++c) {
        const Chord& chord = kChords[c];
        const double bar = kBar * static_cast<double>(c);
        // A pad lasts 2.5 s in a 2 s bar, so its 0.6 s release overlaps the next chord's 0.3 s
        // attack. The last one starts at 6 s and runs to 8.5 s, half a second past the end of the
        // loop.
        for (int midi : chord.pad)
            b.Add(Tone{.start = bar, .length = kBar + 0.5, .frequency = Note(midi), .sine = 0.8f, .triangle = 0.2f,
                       .gain = 0.2f, .attack = 0.3, .release = 0.6});
        // Beats count from zero, so the bass enters at 0 and 1 s into the bar; at 0.95 s long, one
        // note ends before the next.
        for (int beat : {0, 2})
            b.Add(Tone{.start = bar + beat * kBeat, .length = 0.95, .frequency = Note(chord.bass), .sine = 0.4f,
                       .triangle = 0.6f, .gain = 0.35f, .attack = 0.01, .release = 0.3, .decay = 2.5f});
        for (std::size_t e = 0; e < kArp.size(); ++e) {
            // Index 3 lies outside the three pad notes and must be caught before the lookup. Over
            // C (60, 64, 67) the bar plays 72, 76, 79, 76, 72, 76, 79, 84.
            const int midi = kArp[e] == 3 ? chord.pad[0] + 24 : chord.pad[static_cast<std::size_t>(kArp[e])] + 12;
            b.Add(Pluck(bar + kBeat / 2 * static_cast<double>(e), midi, 0.45, 0.12f));
        }
    }
}

struct Recipe {
    std::string_view name;
    void (*make)(ToneBuffer&);
    bool loop;
};

// The count is written by hand and has to grow with the table; one set too high would compile and
// leave a row with a null function. Names must be unique, since a lookup stops at the first match.
constexpr std::array<Recipe, 15> kRecipes{{
    {"tap", Tap, false},
    {"pick", Pick, false},
    {"drop", Drop, false},
    {"dish", Dish, false},
    {"combo", Combo, false},
    {"coin", Coin, false},
    {"star", Star, false},
    {"win", Win, false},
    {"lose", Lose, false},
    {"button", Button, false},
    {"whoosh", Whoosh, false},
    {"tick", Tick, false},
    {"freeze", Freeze, false},
    {"error", Error, false},
    {SoundSynth::kMusicMain, MusicMain, true},
}};

}  // namespace

const std::vector<std::string_view>& SoundSynth::Names() {
    // Filled once, on the first call; the views point at the names in the constant table, so they
    // stay valid.
    static const auto names = [] {
        std::vector<std::string_view> n;
        for (const Recipe& r : kRecipes) n.push_back(r.name);
        return n;
    }();
    return names;
}

std::shared_ptr<SoundClip> SoundSynth::Build(std::string_view name) {
    for (const Recipe& r : kRecipes) {
        if (r.name != name) continue;
        // Only a looping recipe gets a fixed length, and it is the music's length, so a second
        // loop of another length would need its own value.
        ToneBuffer buffer = r.loop ? ToneBuffer::Loop(kMusicSeconds) : ToneBuffer::OneShot();
        r.make(buffer);
        return buffer.ToClip(std::string(r.name));
    }
    return nullptr;
}

namespace {

// A once_flag can be neither copied nor moved, so the slots live in a fixed array. Slot i belongs
// to recipe i.
struct SharedSlot {
    std::once_flag built;
    SoundClipPtr clip;
};
std::array<SharedSlot, kRecipes.size()> gShared;
std::atomic<std::size_t> gSharedBuilt{0};

}  // namespace

SoundClipPtr SoundSynth::Shared(std::string_view name) {
    for (std::size_t i = 0; i < kRecipes.size(); ++i) {
        if (kRecipes[i].name != name) continue;
        // A second thread asking for the same name waits here until the clip is stored, so the
        // read below sees it finished. Should Build throw, the flag stays unset, the counter is
        // not raised and the next call tries again.
        std::call_once(gShared[i].built, [&] {
            gShared[i].clip = Build(name);
            ++gSharedBuilt;
        });
        return gShared[i].clip;
    }
    return nullptr;
}

// Counts clips made through Shared; direct calls of Build do not raise it.
std::size_t SoundSynth::SharedBuilt() { return gSharedBuilt.load(); }

const std::vector<SoundClipPtr>& SoundSynth::All() {
    // The first call builds whatever Shared has not made yet, music included, before it returns.
    static const auto clips = [] {
        std::vector<SoundClipPtr> all;
        for (const Recipe& r : kRecipes) all.push_back(Shared(r.name));
        return all;
    }();
    return clips;
}

}  // namespace Zorvik::Platform
