#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/nav/AgentPlaces.h"

using namespace Engine;

namespace {

struct Place {
    float x, z, radius;
};

// The one-at-a-time tests the grouped scans must agree with, lane padding and odd values included.
std::size_t NextInReachOneByOne(const std::vector<Place>& p, std::size_t from, float xi, float zi, float ri) {
    for (std::size_t k = from; k < p.size(); ++k) {
        float reach = ri + p[k].radius;
        if (!(reach > 0.0f)) continue;
        float dx = p[k].x - xi, dz = p[k].z - zi;
        if (dx * dx + dz * dz >= reach * reach) continue;
        return k;
    }
    return p.size();
}

bool AnyDrivenIntoOneByOne(const std::vector<Place>& p, std::size_t k, std::size_t partner, float x, float z, float rk,
                           float tolerance) {
    for (std::size_t m = 0; m < p.size(); ++m) {
        if (m == k || m == partner) continue;
        float reach = rk + p[m].radius;
        float ndx = p[m].x - x, ndz = p[m].z - z;
        float next2 = ndx * ndx + ndz * ndz;
        if (next2 >= (reach - tolerance) * (reach - tolerance)) continue;
        float odx = p[m].x - p[k].x, odz = p[m].z - p[k].z;
        if (next2 < odx * odx + odz * odz) return true;
    }
    return false;
}

TEST(AgentPlacesTest, GroupedScansAgreeWithTestingOneAgentAtATime) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // Crowds of every size around a group of four, with touching, coincident and far agents, and
    // radii that are zero, negative, infinite or not a number.
    const std::vector<Place> pool = {{0, 0, 0.5f},      {0.9f, 0, 0.5f},     {1.0f, 0, 0.5f},     {0, 0, 0.5f},
                                     {5, 5, 0.5f},      {0.3f, 0.4f, 0},     {0.2f, 0.1f, -0.3f}, {2, 0, inf},
                                     {0.5f, 0.5f, nan}, {-0.7f, 0.2f, 0.4f}, {nan, 0, 0.5f},      {0.1f, -0.9f, 0.6f}};
    for (std::size_t n = 1; n <= pool.size(); ++n) {
        std::vector<Place> crowd(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(n));
        AgentPlaces places;
        places.Reset(n);
        for (std::size_t k = 0; k < n; ++k) places.Set(k, crowd[k].x, crowd[k].z, crowd[k].radius);
        for (std::size_t i = 0; i < n; ++i) {
            const Place& a = crowd[i];
            for (std::size_t from = i + 1; from <= n; ++from)
                EXPECT_EQ(places.NextInReach(from, a.x, a.z, a.radius), NextInReachOneByOne(crowd, from, a.x, a.z, a.radius))
                    << "n " << n << " agent " << i << " from " << from;
            for (std::size_t partner = 0; partner < n; ++partner)
                for (float step : {-0.6f, 0.0f, 0.4f})
                    EXPECT_EQ(places.AnyDrivenInto(i, partner, a.x + step, a.z - step, a.x, a.z, a.radius, 1e-4f),
                              AnyDrivenIntoOneByOne(crowd, i, partner, a.x + step, a.z - step, a.radius, 1e-4f))
                        << "n " << n << " agent " << i << " partner " << partner << " step " << step;
        }
    }
}

TEST(AgentPlacesTest, AMovedAgentIsTestedAtItsNewPlace) {
    AgentPlaces places;
    places.Reset(3);
    places.Set(0, 0, 0, 0.5f);
    places.Set(1, 4, 0, 0.5f);
    places.Set(2, 8, 0, 0.5f);
    EXPECT_EQ(places.NextInReach(1, 0, 0, 0.5f), 3u);
    places.Move(2, 0.5f, 0);
    EXPECT_EQ(places.NextInReach(1, 0, 0, 0.5f), 2u);
    EXPECT_TRUE(places.AnyDrivenInto(1, 0, 0.9f, 0, 4, 0, 0.5f, 1e-4f));
}

} // namespace
