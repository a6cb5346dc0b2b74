#pragma once
// The agents' places and radii during one separation step, one array a field and padded to
// whole groups of four, so that the pair tests that are almost always false run four agents at
// a time. The tests are the separation's own first float steps, bit for bit; agents are named
// by their index in creation order.
#include <cstddef>
#include <vector>

namespace Engine {

class AgentPlaces {
public:
    // Room for n agents, none placed yet.
    void Reset(std::size_t n);
    void Set(std::size_t k, float x, float z, float radius);
    void Move(std::size_t k, float x, float z);
    std::size_t Count() const { return count; }

    // The first agent at or after `from` that an agent of radius ri at (xi, zi) may overlap: their
    // radii sum to more than zero and their squared distance is not at least that sum squared.
    // Count() when there is none.
    std::size_t NextInReach(std::size_t from, float xi, float zi, float ri) const;
    // Whether an agent other than k and partner is nearer than reach - tolerance to (x, z), reach
    // being rk plus its radius, and nearer to (x, z) than to (fromX, fromZ).
    bool AnyDrivenInto(std::size_t k, std::size_t partner, float x, float z, float fromX, float fromZ, float rk,
                       float tolerance) const;

private:
    std::size_t count = 0;
    std::vector<float> xs, zs, radii;
};

} // namespace Engine
