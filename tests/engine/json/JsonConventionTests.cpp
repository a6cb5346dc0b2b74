#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/JsonRecord.h"

namespace Engine {
namespace {

enum class Element { Fire, Water, Earth };

struct Item {
    std::string id;
    int count = 0;
    float weight = 0;

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("count", count);
        v("weight", weight);
    }
    bool operator==(const Item&) const = default;
};

struct Stats {
    int level = 1;
    double xp = 0;

    template <class V>
    void Visit(V& v) {
        v("level", level);
        v("xp", xp);
    }
    bool operator==(const Stats&) const = default;
};

struct Save {
    int version = 3;
    std::string name;
    std::optional<std::string> title;
    Element element = Element::Fire;
    Stats stats;
    std::vector<Item> items;
    std::optional<std::vector<int>> unlocked;
    OrderedMap<std::string, int> counters;
    OrderedMap<int, std::string> heroes;
    DateTime lastPlayed;
    bool tutorialDone = false;

    int Power() const { return stats.level * 10; }

    template <class V>
    void Visit(V& v) {
        v("version", version);
        v("name", name);
        v("title", title);
        v("element", element);
        v("stats", stats);
        v("items", items);
        v("unlocked", unlocked);
        v("counters", counters);
        v("heroes", heroes);
        v("lastPlayed", lastPlayed);
        v("tutorialDone", tutorialDone);
        v.ReadOnly("Power", Power(), "power");
    }
    bool operator==(const Save&) const = default;
};

Save SampleSave() {
    Save save;
    save.name = "Ayla";
    save.element = Element::Water;
    save.stats = {4, 12.5};
    save.items = {{"sword", 1, 0.1f}, {"potion", 3, 2.5f}};
    save.counters.Set("wins", 5);
    save.counters.Set("losses", 2);
    save.heroes.Set(7, "Knight");
    save.heroes.Set(-1, "Ghost");
    save.lastPlayed = DateTime(2026, 12, 26, 3, 22, 21, 0, DateTimeKind::Utc);
    save.tutorialDone = true;
    return save;
}

TEST(JsonConventions, RecordConventionWritesNoNullsAndSkipsWhatItCannotRepresent) {
    EXPECT_EQ(ToJsonRecordText(SampleSave()),
              R"({"version":3,"name":"Ayla","title":"","element":1,"stats":{"level":4,"xp":12.5},)"
              R"("items":[{"id":"sword","count":1,"weight":0.1},{"id":"potion","count":3,"weight":2.5}],)"
              R"("unlocked":[],"tutorialDone":true,"power":40})");
}

TEST(JsonConventions, GeneralConventionWritesNullsMapsAndDates) {
    EXPECT_EQ(ToJsonGeneralText(SampleSave()),
              R"({"version":3,"name":"Ayla","title":null,"element":1,"stats":{"level":4,"xp":12.5},)"
              R"("items":[{"id":"sword","count":1,"weight":0.1},{"id":"potion","count":3,"weight":2.5}],)"
              R"("unlocked":null,"counters":{"wins":5,"losses":2},"heroes":{"7":"Knight","-1":"Ghost"},)"
              R"("lastPlayed":"2026-12-26T03:22:21Z","tutorialDone":true,"Power":40})");
}

TEST(JsonConventions, PresentOptionalsAndDateFractionsAreWritten) {
    Save save = SampleSave();
    save.title = "Duke";
    save.unlocked = std::vector<int>{3, 1};
    save.lastPlayed = save.lastPlayed.AddMilliseconds(500);
    const Json general = ToJsonGeneral(save);
    EXPECT_EQ(DumpJson(general["title"]), R"("Duke")");
    EXPECT_EQ(DumpJson(general["unlocked"]), "[3,1]");
    EXPECT_EQ(general["lastPlayed"], "2026-12-26T03:22:21.5Z");
    EXPECT_EQ(DumpJson(ToJsonRecord(save)["unlocked"]), "[3,1]");

    save.lastPlayed = DateTime(2026, 12, 26, 3, 22, 21).AddTicks(1230);
    EXPECT_EQ(ToJsonGeneral(save)["lastPlayed"], "2026-12-26T03:22:21.000123");
}

struct Numbers {
    float f = 0.1f;
    float whole = 1.0f;
    double d = 0.1;
    double big = 1e20;
    std::uint64_t u = std::numeric_limits<std::uint64_t>::max();
    std::int64_t i = std::numeric_limits<std::int64_t>::min();
    double nan = std::numeric_limits<double>::quiet_NaN();
    float inf = -std::numeric_limits<float>::infinity();
    template <class V>
    void Visit(V& v) {
        v("f", f);
        v("whole", whole);
        v("d", d);
        v("big", big);
        v("u", u);
        v("i", i);
        v("nan", nan);
        v("inf", inf);
    }
};

TEST(JsonConventions, NumbersUseTheirShortestText) {
    const std::string text = ToJsonGeneralText(Numbers{});
    EXPECT_EQ(text, R"({"f":0.1,"whole":1.0,"d":0.1,"big":1e+20,"u":18446744073709551615,"i":-9223372036854775808,)"
                    R"("nan":"NaN","inf":"-Infinity"})");

    Numbers back;
    back.f = back.whole = back.inf = 7;
    back.d = back.big = back.nan = 7;
    back.u = 0;
    back.i = 0;
    ASSERT_TRUE(TryFromJsonGeneralText(text, back));
    EXPECT_EQ(back.f, 0.1f);
    EXPECT_EQ(back.d, 0.1);
    EXPECT_EQ(back.u, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(back.i, std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(std::isnan(back.nan));
    EXPECT_EQ(back.inf, -std::numeric_limits<float>::infinity());
}

TEST(JsonConventions, GeneralTextReadsBackToTheSameRecord) {
    const Save original = SampleSave();
    Save back;
    std::string error;
    ASSERT_TRUE(TryFromJsonGeneralText(ToJsonGeneralText(original), back, &error)) << error;
    EXPECT_EQ(back, original);
    EXPECT_EQ(back.lastPlayed.Kind(), DateTimeKind::Utc);
}

TEST(JsonConventions, RecordTextReadsBackWithoutTheSkippedFields) {
    Save back;
    back.counters.Set("kept", 1);
    std::string error;
    ASSERT_TRUE(TryFromJsonRecordText(ToJsonRecordText(SampleSave()), back, &error)) << error;
    Save expected = SampleSave();
    expected.title = "";
    expected.unlocked = std::vector<int>{};
    expected.counters = {{"kept", 1}};
    expected.heroes = {};
    expected.lastPlayed = DateTime();
    EXPECT_EQ(back, expected);

    // Maps are ignored by this convention even when a document has them.
    ASSERT_TRUE(TryFromJsonRecordText(R"({"counters":{"wins":9}})", back));
    EXPECT_EQ(back.counters, (OrderedMap<std::string, int>{{"kept", 1}}));
}

TEST(JsonConventions, ReadingIsLenientAboutMissingUnknownAndNull) {
    Save save = SampleSave();
    ASSERT_TRUE(TryFromJsonGeneralText(R"({"name":"Zed","bogus":{"deep":[1,{"x":null}]},"stats":{"xp":1},"title":null,"items":null,"unlocked":[4]})", save));
    EXPECT_EQ(save.name, "Zed");
    EXPECT_EQ(save.version, 3);                // missing: kept
    EXPECT_EQ(save.stats, (Stats{4, 1.0}));     // nested missing field: kept
    EXPECT_EQ(save.element, Element::Water);
    EXPECT_FALSE(save.title.has_value());
    EXPECT_TRUE(save.items.empty());            // null empties a list
    EXPECT_EQ(save.unlocked, std::vector<int>{4});
    EXPECT_EQ(save.counters.Size(), 2u);
}

TEST(JsonConventions, IntegersAcceptWholeFloats) {
    Save save;
    ASSERT_TRUE(TryFromJsonGeneralText(R"({"version":5.0,"element":2})", save));
    EXPECT_EQ(save.version, 5);
    EXPECT_EQ(save.element, Element::Earth);
}

struct BadField {
    std::string_view text;
    std::string_view path;
    std::string_view message;
};

TEST(JsonConventions, WrongTypesThrowWithTheirPath) {
    const std::vector<BadField> cases = {
        {R"({"items":[{"count":1},{"count":2},{"count":"three"}]})", "items[2].count", "expected an integer, found string"},
        {R"({"stats":{"level":true}})", "stats.level", "expected an integer, found boolean"},
        {R"({"stats":{"xp":"fast"}})", "stats.xp", "expected a number, found string"},
        {R"({"name":5})", "name", "expected a string, found the integer 5"},
        {R"({"tutorialDone":1})", "tutorialDone", "expected a boolean, found the integer 1"},
        {R"({"version":2.5})", "version", "expected an integer, found the number 2.5"},
        {R"({"version":3000000000})", "version", "3000000000 is out of range"},
        {R"({"version":null})", "version", "expected an integer, found null"},
        {R"({"items":{"a":1}})", "items", "expected an array, found object"},
        {R"({"stats":[1]})", "stats", "expected an object, found array"},
        {R"({"counters":{"wins":"x"}})", "counters.wins", "expected an integer, found string"},
        {R"({"counters":{"two words":[]}})", "counters['two words']", "expected an integer, found array"},
        {R"({"heroes":{"seven":"Knight"}})", "heroes.seven", "key \"seven\" is not a valid integer key"},
        {R"({"lastPlayed":"yesterday"})", "lastPlayed", "expected an ISO 8601 date-time, found string"},
        {R"({"items":[{"weight":1e300}]})", "items[0].weight", "1e+300 is out of range"},
    };
    for (const auto& c : cases) {
        const auto json = ParseJson(c.text);
        ASSERT_TRUE(json.has_value()) << c.text;
        Save save;
        try {
            FromJsonGeneral(*json, save);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const JsonReadError& e) {
            EXPECT_EQ(e.Path(), c.path) << c.text;
            EXPECT_EQ(std::string(e.what()), std::string(c.path) + ": " + std::string(c.message)) << c.text;
        }
    }
}

TEST(JsonConventions, TextReadersReportInsteadOfThrowing) {
    Save save;
    std::string error;
    EXPECT_FALSE(TryFromJsonGeneralText(R"({"name":)", save, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(TryFromJsonRecordText(R"({"items":[{"id":7}]})", save, &error));
    EXPECT_EQ(error, "items[0].id: expected a string, found the integer 7");
}

TEST(JsonConventions, NonRecordValuesAtTheTop) {
    EXPECT_EQ(ToJsonGeneralText(std::vector<int>{1, 2}), "[1,2]");
    EXPECT_EQ(ToJsonGeneralText(std::optional<int>()), "null");
    std::vector<bool> flags;
    ASSERT_TRUE(TryFromJsonGeneralText("[true,false,true]", flags));
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true}));
    std::string error;
    EXPECT_FALSE(TryFromJsonGeneralText("[true,0]", flags, &error));
    EXPECT_EQ(error, "[1]: expected a boolean, found the integer 0");
}

TEST(Json, ParseAndDumpNeverThrow) {
    std::string error;
    EXPECT_FALSE(ParseJson("{\"a\":", &error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ParseJson("").has_value());
    EXPECT_FALSE(ParseJson("[1,]").has_value());

    const auto json = ParseJson(R"({"z":1,"a":[true,null],"m":"\u00e9"})");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(DumpJson(*json), "{\"z\":1,\"a\":[true,null],\"m\":\"\xC3\xA9\"}");  // order kept
    EXPECT_EQ(DumpJson(*json, 1), "{\n \"z\": 1,\n \"a\": [\n  true,\n  null\n ],\n \"m\": \"\xC3\xA9\"\n}");

    EXPECT_EQ(DumpJson(Json("bad \xFF byte")), "\"bad \xEF\xBF\xBD byte\"");
}

} // namespace
} // namespace Engine
