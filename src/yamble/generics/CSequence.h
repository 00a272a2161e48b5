#pragma once
// An expected-input sequence: each input must be the next expected element; a wrong input
// starts the whole sequence over. The sequence is complete when IsMatchPeek returned true
// and Count() is 0.
#include <cstddef>
#include <utility>
#include <vector>

#include "yamble/generics/RingQueue.h"

namespace Yamble::Generic {

template <class T>
class CSequence {
  public:
    CSequence() = default;
    explicit CSequence(std::vector<T> sequences) { AddSequences(std::move(sequences)); }

    void AddSequences(std::vector<T> sequences) {
        m_initialSequences = std::move(sequences);
        ResetSequences();
    }
    void AddSequence(const T& s) {
        m_initialSequences.push_back(s);
        m_sequences.Push(s);
    }
    const std::vector<T>& ResetSequences() {
        m_sequences.Clear();
        for (const T& s : m_initialSequences) m_sequences.Push(s);
        return m_initialSequences;
    }

    bool IsMatchPeek(const T& seq) {
        if (m_sequences.Empty()) return false;
        if (m_sequences.Front() == seq) {
            m_sequences.Pop();
            return true;
        }
        ResetSequences();
        return false;
    }

    T DequeueSequence() {
        if (m_sequences.Empty()) return T{};
        return m_sequences.Pop();
    }
    int Count() const { return int(m_sequences.Count()); }
    void ClearAll() {
        m_sequences.Clear();
        m_initialSequences.clear();
    }
    const std::vector<T>& GetInitialSequences() const { return m_initialSequences; }

  private:
    RingQueue<T> m_sequences;
    std::vector<T> m_initialSequences;
};

}  // namespace Yamble::Generic
