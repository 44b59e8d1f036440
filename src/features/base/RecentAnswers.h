// The answers to a costly question for the last few keys it was asked with.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace vantrel {

// Keeps the answers for the last N keys, the oldest given up first. Key needs ==. Not shared
// between threads: callers keep one per thread (thread_local), or guard it.
template <typename Key, typename Answer, std::size_t N = 4> class RecentAnswers {
public:
    // The kept answer for `key`, or work()'s, then kept.
    template <typename Work> Answer get(Key key, Work work) {
        if (const Answer* kept = find(key))
            return *kept;
        Answer answer = work();
        keep(std::move(key), answer);
        return answer;
    }

    // The kept answer for `key`, or null.
    const Answer* find(const Key& key) const {
        // The places are filled in order from the first, so only the filled ones are looked at.
        for (std::size_t i = 0; i < filled_; ++i)
            if (kept_[i]->first == key)
                return &kept_[i]->second;
        return nullptr;
    }

    // Keeps `answer` for `key`, in the place of the oldest.
    void keep(Key key, Answer answer) {
        kept_[next_].emplace(std::move(key), std::move(answer));
        next_ = (next_ + 1) % N;
        filled_ = std::max(filled_, next_ == 0 ? N : next_);
    }

private:
    std::array<std::optional<std::pair<Key, Answer>>, N> kept_;
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
};

} // namespace vantrel
