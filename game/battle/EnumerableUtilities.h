#pragma once
// Visits a collection in a uniformly random order, lazily: each element costs one draw when it is
// asked for, so a caller that stops at the first suitable element pays only for what it looked at.
#include <cstddef>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Quellor::Game {

// A uniform integer source: Next(minValue, maxValue) gives minValue <= result < maxValue.
class IRandomGenerator {
public:
    virtual ~IRandomGenerator() = default;
    virtual int Next(int minValue, int maxValue) = 0;
};

// Draws from the engine's gameplay stream, so a seeded run shuffles the same way every time.
class GameplayRandomGenerator final : public IRandomGenerator {
public:
    int Next(int minValue, int maxValue) override;
};

// One Fisher-Yates step per element. The source is copied when a walk begins (not when the
// sequence is made), and each walk draws a new order from the same generator.
template <class T>
class ShuffledSequence {
    struct Walk {
        std::vector<T> buffer;
        std::size_t i = 0;
        std::size_t j = 0;
        IRandomGenerator* rng = nullptr;

        bool Done() const { return i >= buffer.size(); }
        void Draw() {
            if (!Done()) j = static_cast<std::size_t>(rng->Next(static_cast<int>(i), static_cast<int>(buffer.size())));
        }
        void Advance() {
            buffer[j] = buffer[i];
            ++i;
            Draw();
        }
    };

public:
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        reference operator*() const { return walk->buffer[walk->j]; }
        pointer operator->() const { return &walk->buffer[walk->j]; }
        iterator& operator++() {
            walk->Advance();
            return *this;
        }
        void operator++(int) { ++*this; }
        // Only "has this walk ended" is meaningful for an input sequence.
        friend bool operator==(const iterator& a, const iterator& b) { return a.AtEnd() == b.AtEnd(); }

    private:
        friend class ShuffledSequence;
        explicit iterator(std::shared_ptr<Walk> w) : walk(std::move(w)) {}
        bool AtEnd() const { return walk == nullptr || walk->Done(); }
        std::shared_ptr<Walk> walk;
    };

    ShuffledSequence(const std::vector<T>* source_, IRandomGenerator* rng_) : source(source_), rng(rng_) {}

    iterator begin() const {
        auto walk = std::make_shared<Walk>();
        walk->buffer = *source;
        walk->rng = rng;
        walk->Draw();
        return iterator(std::move(walk));
    }
    iterator end() const { return iterator(); }

    // Walks the whole sequence once.
    std::vector<T> ToList() const {
        std::vector<T> out;
        for (const T& item : *this) out.push_back(item);
        return out;
    }

private:
    const std::vector<T>* source;
    IRandomGenerator* rng;
};

class EnumerableUtilities {
public:
    // On the engine's gameplay stream.
    template <class T>
    static ShuffledSequence<T> Shuffle(const std::vector<T>* source) {
        return Shuffle(source, &GameplayGenerator());
    }

    // The source is read when a walk begins and must outlive the walks; so must the generator.
    template <class T>
    static ShuffledSequence<T> Shuffle(const std::vector<T>* source, IRandomGenerator* rng) {
        if (source == nullptr) throw std::invalid_argument("Value cannot be null. (Parameter 'source')");
        if (rng == nullptr) throw std::invalid_argument("Value cannot be null. (Parameter 'rng')");
        return ShuffledSequence<T>(source, rng);
    }

private:
    static IRandomGenerator& GameplayGenerator();
};

} // namespace Quellor::Game
