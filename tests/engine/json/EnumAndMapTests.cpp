#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/EnumUtil.h"
#include "engine/json/OrderedMap.h"

namespace Engine {

enum class Rarity : std::uint8_t { Common, Rare, Epic, Count };
enum class Gap { Low = -2, High = 5 };
enum class Open : std::int8_t { A };

template <>
struct EnumBounds<Gap> {
    static constexpr std::int64_t Min = -2;
    static constexpr std::int64_t Max = 5;
};

namespace {

TEST(EnumUtil, RangeComesFromBoundsCountOrUnderlyingType) {
    EXPECT_EQ(EnumToInt(Rarity::Epic), 2);
    EXPECT_EQ(IntToEnum<Rarity>(1), Rarity::Rare);
    EXPECT_EQ(IntToEnum<Rarity>(3), std::nullopt); // Count itself is not a value
    EXPECT_EQ(IntToEnum<Rarity>(-1), std::nullopt);
    EXPECT_EQ(IntToEnum<Gap>(-2), Gap::Low);
    EXPECT_EQ(IntToEnum<Gap>(0), static_cast<Gap>(0));
    EXPECT_EQ(IntToEnum<Gap>(6), std::nullopt);
    EXPECT_EQ(IntToEnum<Open>(-128), static_cast<Open>(-128));
    EXPECT_EQ(IntToEnum<Open>(128), std::nullopt);
}

TEST(OrderedMap, KeepsInsertionOrderThroughUpdatesAndErases) {
    OrderedMap<std::string, int> map;
    map.Set("zeta", 1);
    map["alpha"] = 2;
    map.Set("mid", 3);
    map.Set("zeta", 10);          // updated in place
    EXPECT_FALSE(map.TryAdd("alpha", 99));
    EXPECT_TRUE(map.Erase("alpha"));
    EXPECT_FALSE(map.Erase("alpha"));
    map["new"];                   // default value at the end

    std::vector<std::pair<std::string, int>> seen(map.begin(), map.end());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"zeta", 10}, {"mid", 3}, {"new", 0}}));
    EXPECT_EQ(map.Size(), 3u);
    EXPECT_EQ(map.At("mid"), 3);
    EXPECT_EQ(map.Find("gone"), nullptr);
    EXPECT_THROW(static_cast<void>(map.At("gone")), std::out_of_range);
    EXPECT_EQ(map, (OrderedMap<std::string, int>{{"zeta", 10}, {"mid", 3}, {"new", 0}}));
    EXPECT_NE(map, (OrderedMap<std::string, int>{{"mid", 3}, {"zeta", 10}, {"new", 0}}));
}

} // namespace
} // namespace Engine
