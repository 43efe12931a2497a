// A cache of what was worked out from texts of the program being run (tokens of an
// expression, the parts of a condition). Keys are the texts' places in the
// program, which does not change during a run; loading another program (a new
// generation) empties the cache.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace tolvik {

template <class T>
class StableTextCache {
public:
    // The entry for `text`, made with make(text) the first time.
    template <class Make>
    const T& get(std::string_view text, uint64_t generation, Make make) {
        if (generation != generation_) {
            entries_.clear();
            generation_ = generation;
        }
        auto& slot = entries_[Key{text.data(), text.size()}];
        if (!slot) slot = make(text);
        return *slot;
    }

private:
    struct Key {
        const char* data;
        size_t size;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.data) ^ (k.size * 0x9E3779B97F4A7C15ull);
        }
    };
    std::unordered_map<Key, std::unique_ptr<T>, KeyHash> entries_;
    uint64_t generation_ = 0;
};

}  // namespace tolvik
