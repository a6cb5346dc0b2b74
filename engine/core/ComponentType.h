#pragma once
// What component lookups know of one concrete component type: a small integer id per type, and
// per type asked for, whether the concrete type is one and where that part of it sits. The answer
// for a pair of types is found once, by the one cast that can tell, and read from a table after;
// so GetComponent<Base> and interface lookups cost an index, not RTTI. Main thread only.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace Engine {

class Component;

class ComponentType {
public:
    // The id of T (cv-qualifiers ignored), assigned the first time it is asked for.
    template <class T>
    static int IdOf() {
        static const int id = nextId++;
        return id;
    }

    // The table of the concrete type T.
    template <class T>
    static ComponentType& Of() {
        static ComponentType type(IdOf<T>());
        return type;
    }

    int id() const { return ownId; }

    // `c` (whose concrete type this is) as a T, or null when it is not one.
    template <class T>
    T* Cast(Component* c) const {
        using U = std::remove_cv_t<T>;
        const auto q = static_cast<std::size_t>(IdOf<U>());
        std::ptrdiff_t offset = q < offsets.size() ? offsets[q] : Unknown;
        if (offset == Unknown) offset = Learn(q, c, dynamic_cast<U*>(c));
        if (offset == NotA) return nullptr;
        return reinterpret_cast<U*>(reinterpret_cast<char*>(c) + offset);
    }

private:
    static constexpr std::ptrdiff_t Unknown = std::numeric_limits<std::ptrdiff_t>::max();
    static constexpr std::ptrdiff_t NotA = std::numeric_limits<std::ptrdiff_t>::min();

    explicit ComponentType(int id) : ownId(id) {}
    std::ptrdiff_t Learn(std::size_t query, const Component* c, const void* part) const;

    static inline int nextId = 0;
    int ownId;
    mutable std::vector<std::ptrdiff_t> offsets; // by queried type id
};

} // namespace Engine
