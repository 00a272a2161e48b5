#pragma once
// An expected-input sequence: each input must be the next expected element; a wrong input
// starts the whole sequence over. The sequence is complete when IsMatchPeek returned true
// and Count() is 0.
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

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
        m_sequences.push_back(s);
    }
    const std::vector<T>& ResetSequences() {
        m_sequences.assign(m_initialSequences.begin(), m_initialSequences.end());
        return m_initialSequences;
    }

    bool IsMatchPeek(const T& seq) {
        if (m_sequences.empty()) return false;
        if (m_sequences.front() == seq) {
            m_sequences.pop_front();
            return true;
        }
        ResetSequences();
        return false;
    }

    T DequeueSequence() {
        if (m_sequences.empty()) return T{};
        T head = std::move(m_sequences.front());
        m_sequences.pop_front();
        return head;
    }
    std::size_t Count() const { return m_sequences.size(); }
    void ClearAll() {
        m_sequences.clear();
        m_initialSequences.clear();
    }
    const std::vector<T>& GetInitialSequences() const { return m_initialSequences; }

private:
    std::deque<T> m_sequences;
    std::vector<T> m_initialSequences;
};

}  // namespace Yamble::Generic
