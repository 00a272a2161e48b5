#pragma once
// The voices of an audio output and their clocks. A voice id names a slot and the start that
// took it, so a source still holding the id of a finished sound never reads or stops the
// newer sound that reused the slot.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace Engine {

class VoiceTable {
  public:
    static constexpr int kSlots = 32;

    struct Voice {
        int id = -1;  // -1: the slot is free
        double time = 0;
        double length = 0;
        bool loop = false;
        // The rule of the frame clock: a clip plays while its time is below its length.
        bool Sounding() const { return loop || time < length; }
    };

    static int SlotOf(int id) { return id % kSlots; }

    int FreeSlot() const {
        for (int i = 0; i < kSlots; ++i)
            if (m_voices[std::size_t(i)].id < 0) return i;
        return -1;
    }

    int Take(int slot, double length, bool loop) {
        Voice& v = m_voices[std::size_t(slot)];
        m_starts = m_starts >= kMaxStarts ? 1 : m_starts + 1;
        v = Voice{m_starts * kSlots + slot, 0, length, loop};
        return v.id;
    }

    const Voice* Find(int id) const {
        if (id < 0) return nullptr;
        const Voice& v = m_voices[std::size_t(SlotOf(id))];
        return v.id == id ? &v : nullptr;
    }

    void Release(int id) {
        if (Find(id)) m_voices[std::size_t(SlotOf(id))].id = -1;
    }

    void Advance(double dt) {
        for (Voice& v : m_voices)
            if (v.id >= 0) v.time += dt;
    }

    // Frees every taken slot for which done(slot, voice) holds.
    template <class F>
    void RetireIf(F done) {
        for (int i = 0; i < kSlots; ++i) {
            Voice& v = m_voices[std::size_t(i)];
            if (v.id >= 0 && done(i, v)) v.id = -1;
        }
    }

    // Seconds into the clip, wrapping for loops.
    float Time(int id) const {
        const Voice* v = Find(id);
        if (!v) return 0;
        if (v->loop) return v->length > 0 ? float(std::fmod(v->time, v->length)) : 0.0f;
        return float(std::min(v->time, v->length));
    }

  private:
    static constexpr int kMaxStarts = INT_MAX / kSlots - 1;

    std::array<Voice, kSlots> m_voices{};
    int m_starts = 0;
};

}  // namespace Engine
