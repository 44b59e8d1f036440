// The answers to a costly question for the last few keys it was asked with.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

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
        for (const auto& [k, answer] : kept_)
            if (k == key)
                return &answer;
        return nullptr;
    }

    // Whether `test` holds of a kept key.
    template <typename Test> bool anyKey(Test test) const {
        for (const auto& [k, answer] : kept_)
            if (test(k))
                return true;
        return false;
    }

    // Keeps `answer` for `key`, in the place of the oldest. The places are laid out as they are
    // filled: most keepers on a thread are asked a key or two, a search dozens.
    void keep(Key key, Answer answer) {
        if (kept_.empty())
            kept_.reserve(N);
        if (kept_.size() < N)
            kept_.emplace_back(std::move(key), std::move(answer));
        else
            kept_[next_] = {std::move(key), std::move(answer)};
        next_ = (next_ + 1) % N;
    }

private:
    std::vector<std::pair<Key, Answer>> kept_;
    std::size_t next_ = 0;
};

} // namespace vantrel
