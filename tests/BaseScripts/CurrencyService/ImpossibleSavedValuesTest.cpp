/*
 * Starts the services on save files that hold numbers play could not have produced and checks what
 * is read back. A test writes the save first and starts the services afterwards, so that they load
 * the planted text. An out-of-range value is replaced by the nearest limit and named in the log,
 * while a sound neighbour keeps its value and goes unmentioned.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "BaseScripts/Runtime/SaveService/EncryptedSaveHandler.h"
#include "BaseScripts/Runtime/SaveService/SaveFileKey.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/Utilities/FileUtilities.h"
#include "tests/BaseScripts/Support/BaseServicesFixture.h"

namespace {

using namespace Tovane::BaseServices;

class ImpossibleSavedValuesTest : public TestSupport::BaseServicesFixture {
protected:
    // A save text as the game itself would have written it.
    void WriteSave(const std::string& key, const std::string& text) {
        SaveServices::EncryptedSaveHandler(SaveServices::SaveFileKey).SaveData(key, text);
        // The text must be on disk before the services start and read it.
        Utilities::FileUtilities::Flush();
    }
};

TEST_F(ImpossibleSavedValuesTest, ABalanceBelowZeroIsReadAsZeroWithAWarningNamingIt) {
    WriteSave("currencies", R"({"currencies":{"gold":-2147483648,"gem":40}})");
    StartServices();
    EXPECT_EQ(TovaneServices::CurrencyService()->GetCurrency("gold"), 0);
    EXPECT_EQ(TovaneServices::CurrencyService()->GetCurrency("gem"), 40);
    EXPECT_TRUE(logs->Contains("currencies.gold -2147483648 is below 0"));
    EXPECT_FALSE(logs->Contains("currencies.gem"));
}

TEST_F(ImpossibleSavedValuesTest, ALevelIndexOutsideWhatPlayCanReachIsClampedAndWinningStillCounts) {
    const struct {
        const char* saved;
        int expected;
    } cases[] = {{"-1", 0}, {"2147483647", 1000000}, {"4", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        RestartApplication();
        // A line logged for the previous row would otherwise be found by the search below.
        logs->Clear();
        WriteSave("levelServiceData", std::string(R"({"currentLevelIndex":)") + c.saved + "}");
        StartServices();
        auto* levels = TovaneServices::LevelService();
        EXPECT_EQ(levels->GetCurrentLevelIndex(), c.expected);
        // A log line is expected exactly when the limit changed the number: -1 became 0, while 4
        // stayed 4.
        EXPECT_EQ(logs->Contains("levelServiceData.currentLevelIndex"), c.expected != std::stoi(c.saved));
        // Finishing the clamped level moves on without overflowing.
        levels->LoadLevel(levels->GetCurrentLevelIndex()).Forget();
        StepFrames(1);
        levels->LevelCompleted(true);
        EXPECT_LE(levels->GetCurrentLevelIndex(), 1000000);
    }
}

} // namespace
