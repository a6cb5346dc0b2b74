/*
 * Drives the currency service through the service locator and compares its answers with the
 * balances held in the save entity. The fixture starts the services before a test body runs, and
 * its helpers reach the very map the service changes, so a test can plant a balance and then see
 * what a call made of it. Two values are kept apart: the stored balance, and the displayed one,
 * which adds an offset to it and has its own event.
 */
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/CurrencyService/CurrenciesEntity.h"
#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/SaveService/EncryptedSaveHandler.h"
#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/SaveService/SaveFileKey.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "tests/BaseScripts/Support/BaseServicesFixture.h"

namespace {

using namespace Tovane::BaseServices;
using CurrencyServices::Operation;

class CurrencyServiceTest : public TestSupport::BaseServicesFixture {
protected:
    void SetUp() override {
        BaseServicesFixture::SetUp();
        StartServices();
    }
    CurrencyServices::ICurrencyService& Currencies() { return *TovaneServices::CurrencyService(); }
    Engine::OrderedMap<std::string, int>& Stored() {
        return TovaneServices::SaveService()->GetTypeData<CurrencyServices::CurrenciesEntity>()->currencies;
    }
    void Set(const std::string& id, int balance) { Stored().Set(id, balance); }
};

// Results are limited to 0..INT_MAX: INT_MAX - 1 plus 10 gives INT_MAX, and INT_MAX plus INT_MIN,
// which is -1, gives 0. An absent id gets an entry here only from a credit.
TEST_F(CurrencyServiceTest, SingleIdChangesClampAtZeroAndSaturateAtTheLimits) {
    struct Case {
        const char* what;
        bool present;
        int balance;
        int modify;
        bool presentAfter;
        int after;
    } cases[] = {
        {"lowering below zero stops at zero", true, 3, -5, true, 0},
        {"lowering an absent id leaves it absent", false, 0, -5, false, 0},
        {"zero on an absent id leaves it absent", false, 0, 0, false, 0},
        {"crediting an absent id adds it", false, 0, 50, true, 50},
        {"no wrap past the top", true, INT_MAX - 1, 10, true, INT_MAX},
        {"the smallest change on a full balance", true, INT_MAX, INT_MIN, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One service and one id serve the whole table, so the previous row's balance must go
        // first.
        Stored().Clear();
        if (c.present) Set("gem", c.balance);
        Currencies().ModifyCurrency("gem", c.modify, false);
        EXPECT_EQ(Stored().Contains("gem"), c.presentAfter);
        if (c.presentAfter) {
            EXPECT_EQ(Stored().At("gem"), c.after);
        }
    }
}

TEST_F(CurrencyServiceTest, ADisplaySubscriberAddsAnAbsentIdWithZero) {
    std::vector<std::pair<std::string, int>> shown, changed;
    auto ui = Currencies().OnCurrencyChangedUI().Subscribe([&](const std::string& id, int v) { shown.emplace_back(id, v); });
    auto real = Currencies().OnCurrencyChanged().Subscribe([&](const std::string& id, int v) { changed.emplace_back(id, v); });
    // Without a display subscriber the same call leaves the id absent, as the table above shows.
    // With one, a zero is stored as well as shown.
    Currencies().ModifyCurrency("gem", -5, false);
    EXPECT_EQ(changed, (std::vector<std::pair<std::string, int>>{{"gem", 0}}));
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{"gem", 0}}));
    EXPECT_TRUE(Stored().Contains("gem"));
}

TEST_F(CurrencyServiceTest, PurchasesNeedAStoredBalance) {
    EXPECT_FALSE(Currencies().CanPurchase("gold", 0));
    // Reading the balance stores a zero for the unknown id. That is why the price of 0, refused
    // just before, passes just after; swapping the calls would break the test.
    EXPECT_EQ(Currencies().GetCurrency("gold"), 0);
    EXPECT_TRUE(Currencies().CanPurchase("gold", 0));
    EXPECT_FALSE(Currencies().CanPurchase("gold", 1));
    Currencies().ModifyCurrency("gold", 30, false);
    EXPECT_TRUE(Currencies().CanPurchase("gold", 30));
    EXPECT_FALSE(Currencies().CanPurchase("gold", 31));
}

TEST_F(CurrencyServiceTest, TheDisplayedValueLagsByTheTruncatedOffset) {
    Set("gold", 10);
    // The offset is cut toward zero before it is added: -2.7 becomes -2 and 10 shows as 8.
    // Rounding down, or adding first and cutting 7.3, would show 7.
    Currencies().AddFakeCurrency("gold", -2.7f);
    EXPECT_EQ(Currencies().GetCurrencyForUI("gold"), 8);
    EXPECT_FLOAT_EQ(Currencies().GetFakeCurreny("gold"), -2.7f);
    EXPECT_EQ(Currencies().GetCurrency("gold"), 10);

    // A credit shown later: the bar keeps the old value until the flight adds it back.
    Set("gem", 100);
    std::vector<int> shown;
    auto ui = Currencies().OnCurrencyChangedUI().Subscribe([&](const std::string& id, int v) {
        if (id == "gem") shown.push_back(v);
    });
    // Stores 150 and sets the offset to -50, so the display stays at 100. The two additions below
    // bring the offset to -30 and then 0, showing 120 and 150.
    Currencies().ModifyCurrency("gem", 50, true);
    EXPECT_EQ(Stored().At("gem"), 150);
    EXPECT_EQ(Currencies().GetCurrencyForUI("gem"), 100);
    Currencies().AddFakeCurrency("gem", 20);
    Currencies().AddFakeCurrency("gem", 30);
    EXPECT_EQ(Currencies().GetCurrencyForUI("gem"), 150);
    EXPECT_EQ(shown, (std::vector<int>{100, 100, 120, 150}));

    // An offset far beyond the balance's range cannot wrap the displayed value.
    Set("exp", INT_MAX);
    // INT_MAX plus 1e12 does not fit an int, and C++ leaves such a float conversion undefined, so
    // the value has to be limited before it is narrowed.
    Currencies().AddFakeCurrency("exp", 1e12f);
    EXPECT_EQ(Currencies().GetCurrencyForUI("exp"), INT_MAX);
}

TEST_F(CurrencyServiceTest, TheMapFormAddsSubtractsAndSavesPerPair) {
    Set("gold", 10);
    Set("gem", INT_MAX - 5);
    std::vector<std::string> changed;
    auto real = Currencies().OnCurrencyChanged().Subscribe([&](const std::string& id, int) { changed.push_back(id); });
    // 10 + 25 gives 35, and INT_MAX - 5 + 100 stops at INT_MAX. The single-id form would have left
    // the absent exp out instead of storing -4.
    Currencies().ModifyCurrency({{"gold", 25}, {"exp", -4}, {"gem", 100}}, false, Operation::Add);
    EXPECT_EQ(Stored().At("gold"), 35);
    EXPECT_EQ(Stored().At("exp"), -4); // a new id takes the amount as it is
    EXPECT_EQ(Stored().At("gem"), INT_MAX);

    // 35 - 40 stops at 0. The absent token gets no entry, yet its change event is still raised, as
    // the list below shows.
    Currencies().ModifyCurrency({{"gold", 40}, {"token", 3}}, false, Operation::Substact);
    EXPECT_EQ(Stored().At("gold"), 0);
    EXPECT_FALSE(Stored().Contains("token"));
    EXPECT_EQ(changed, (std::vector<std::string>{"gold", "exp", "gem", "gold", "token"}));

    // With the display offset, the whole new balance is held back.
    Set("gold", 10);
    // The balance becomes 15 and the offset -15. The single-id form holds back just the change, so
    // it would show 10 here.
    Currencies().ModifyCurrency({{"gold", 5}}, true, Operation::Add);
    EXPECT_EQ(Currencies().GetCurrencyForUI("gold"), 0);
}

TEST_F(CurrencyServiceTest, ManyChangesInOneFrameSaveTheLastBalance) {
    SaveServices::EncryptedSaveHandler files(SaveServices::SaveFileKey);
    for (int i = 0; i < 200; ++i) Currencies().ModifyCurrency("gold", 1, false);
    ASSERT_TRUE(WaitFor([&] { return files.LoadData("currencies").text == R"({"currencies":{"gold":200},"Name":"currencies"})"; }));
    // Further frames give a late write of an older balance the chance to land, which the second
    // comparison would catch.
    StepFrames(20);
    EXPECT_EQ(files.LoadData("currencies").text, R"({"currencies":{"gold":200},"Name":"currencies"})");
}

TEST_F(CurrencyServiceTest, ConfigsAreFoundByExactId) {
    auto gold = std::make_shared<CurrencyServices::CurrencyConfig>();
    gold->currencyId = "gold";
    Currencies().Settings()->currencyConfigs = {gold};
    EXPECT_EQ(Currencies().GetCurrencyConfig("gold"), gold);
    EXPECT_EQ(Currencies().GetCurrencyConfig("Gold"), nullptr);
    Set("gold", 4);
    EXPECT_EQ(Currencies().GetCurrency(*gold), 4);
    Currencies().ModifyCurrency(*gold, 3, false);
    EXPECT_EQ(Stored().At("gold"), 7);
}

} // namespace
