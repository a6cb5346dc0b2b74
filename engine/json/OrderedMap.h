#pragma once
// A map that remembers insertion order, for save data whose text must list entries the way the game
// added them. A vector of pairs: lookups are linear, which suits the small maps saves hold.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& entry : entries) Set(entry.first, entry.second);
    }

    // Adds a default value at the end when the key is new.
    V& operator[](const K& key) {
        if (V* found = Find(key)) return *found;
        return entries.emplace_back(key, V{}).second;
    }

    // Replaces the value in place when the key exists, so the entry keeps its position.
    void Set(const K& key, V value) {
        if (V* found = Find(key)) {
            *found = std::move(value);
        } else {
            entries.emplace_back(key, std::move(value));
        }
    }

    // Returns false (and changes nothing) when the key is already there, like Dictionary.TryAdd.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) return false;
        entries.emplace_back(key, std::move(value));
        return true;
    }

    V* Find(const K& key) {
        auto it = FindEntry(key);
        return it == entries.end() ? nullptr : &it->second;
    }
    const V* Find(const K& key) const {
        auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == key; });
        return it == entries.end() ? nullptr : &it->second;
    }

    // Throws std::out_of_range for a missing key.
    const V& At(const K& key) const {
        if (const V* found = Find(key)) return *found;
        throw std::out_of_range("OrderedMap: missing key");
    }

    bool Contains(const K& key) const { return Find(key) != nullptr; }

    // Later entries move up one place; the order of the rest is kept.
    bool Erase(const K& key) {
        auto it = FindEntry(key);
        if (it == entries.end()) return false;
        entries.erase(it);
        return true;
    }

    void Clear() { entries.clear(); }
    std::size_t Size() const { return entries.size(); }
    bool IsEmpty() const { return entries.empty(); }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    iterator FindEntry(const K& key) {
        return std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> entries;
};

} // namespace Engine
