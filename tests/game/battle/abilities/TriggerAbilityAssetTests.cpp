// The kind-specific fields of the trigger, buff and strike abilities as their assets give them:
// good ones load, values that could not work are refused with the member's path.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "game/battle/abilities/AbilityFactory.h"
#include "game/battle/abilities/GainGoldOnKillAbility.h"
#include "game/battle/abilities/GainShieldOnHealthDropAbility.h"
#include "game/battle/abilities/GiveStatOnTrigger.h"
#include "game/content/ConfigDatabase.h"
#include "engine/json/AssetReader.h"

namespace {

using namespace Quellor::Game;

// Members without the enclosing braces, ready to be spliced into an asset. The four entries stand
// for one to four stars, since a table of another length is refused.
const char* const FourArmourStars = R"("CharacterStarStatModifiers": [
    {"StatModifiers": [{"Id": "armor", "AddValue": 1}]}, {"StatModifiers": [{"Id": "armor", "AddValue": 2}]},
    {"StatModifiers": [{"Id": "armor", "AddValue": 3}]}, {"StatModifiers": [{"Id": "armor", "AddValue": 4}]}])";
// Same shape as the armour table but for attack_speed, because GainAttackSpeedAbility refuses a
// table whose entries lack that stat.
const char* const FourSpeedStars = R"("CharacterStarStatModifiers": [
    {"StatModifiers": [{"Id": "attack_speed", "AddValue": 0.1}]}, {"StatModifiers": [{"Id": "attack_speed", "AddValue": 0.2}]},
    {"StatModifiers": [{"Id": "attack_speed", "AddValue": 0.3}]}, {"StatModifiers": [{"Id": "attack_speed", "AddValue": 0.4}]}])";

// Loads `fields` (members after the common ones) as an asset of `type`; returns the refusal text,
// empty when it loaded.
std::string LoadError(const std::string& type, const std::string& fields, std::unique_ptr<BaseAbility>* out = nullptr) {
    // The comma is added only when there are fields: an empty string gives {"AbilityId": "test",
    // "IsActive": false}, where a trailing comma would not parse.
    const std::string text =
        R"({"AbilityId": "test", "IsActive": false)" + std::string(fields.empty() ? "" : ", ") + fields + "}";
    const auto json = Engine::ParseJson(text);
    if (!json) return "bad test JSON: " + text;
    std::unique_ptr<BaseAbility> ability = AbilityFactory::Create(type);
    if (!ability) return "unknown type " + type;
    // Never filled, so the templates named in the tests must resolve without loaded content.
    ConfigDatabase database;
    try {
        Engine::AssetReader reader(*json, "abilities/test.json");
        // Load reads the ability's own fields and Finish ends the reading. Both stay inside the
        // try because either may refuse the asset.
        ability->Load(reader, database);
        reader.Finish();
    } catch (const Engine::AssetError& error) {
        return error.what();
    }
    // Done only after both steps succeeded, so a refused asset leaves the caller's pointer as it
    // was.
    if (out != nullptr) *out = std::move(ability);
    return {};
}

TEST(TriggerAbilityAssetTests, GoodFieldsLoadAndTemplatesResolve) {
    std::unique_ptr<BaseAbility> gold, shield, aura;
    // The chances include 0 and 1, so both ends of the allowed range are shown to load.
    EXPECT_EQ(LoadError("GainGoldOnKillAbility",
                        R"("goldAmount": [1, 2, 3, 4], "goldDropChance": [0, 0.5, 1, 1], "goldBurstParticle": "gold_burst_particle")",
                        &gold),
              "");
    // The static_cast on the next step relies on the type name passed to LoadError and
    // dereferences the pointer, so the test has to stop here when nothing was loaded.
    ASSERT_NE(gold, nullptr);
    EXPECT_NE(static_cast<GainGoldOnKillAbility&>(*gold).goldBurstParticle, nullptr);
    EXPECT_EQ(LoadError("GainShieldOnHealthDropAbility", R"("shieldMaxHealthPercentage": [0.1, 0.2, 0.3, 0.4])", &shield), "");
    ASSERT_NE(shield, nullptr);
    // The asset leaves this field out, so 0.4 is the default. Exact comparison works because the
    // same float constant is expected, with no arithmetic in between.
    EXPECT_EQ(static_cast<GainShieldOnHealthDropAbility&>(*shield).abilityActivateHealthPercentage, 0.4f);
    EXPECT_EQ(LoadError("GiveStatOnTrigger",
                        std::string(FourArmourStars) +
                            R"(, "effectingPositions": [[1, 0, 0]], "projectilePrefab": "stat_gift_projectile", "projectileSound": "shield")",
                        &aura),
              "");
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(static_cast<GiveStatOnTrigger&>(*aura).projectileSound, "shield");
    EXPECT_EQ(LoadError("GivePermanentStatOnTrigger", std::string(FourArmourStars) + R"(, "TriggerType": 5)"), "");
    EXPECT_EQ(LoadError("GainAttackSpeedAbility", std::string(FourSpeedStars) + R"(, "effect": "attack_speed_burst")"), "");
    EXPECT_EQ(LoadError("CommonAnimationAbility", R"("projectile": "ability_strike_projectile")"), "");
    // Loads with no fields of its own, which shows that the projectile is optional.
    EXPECT_EQ(LoadError("CommonAnimationAbility", ""), "");
}

TEST(TriggerAbilityAssetTests, ValuesThatCannotWorkAreRefused) {
    struct Case {
        const char* type;
        std::string fields;
        const char* path;
    };
    // The gold rows cover a table that is too short, a negative amount, a chance above 1, a
    // missing table and an unknown template. An index in the path counts from 0, so goldAmount[3]
    // is the -4 given for four stars. The last row misspells a member and expects that name back,
    // so a typo is reported instead of being ignored.
    const std::vector<Case> cases = {
        {"GainGoldOnKillAbility", R"("goldAmount": [1, 2, 3], "goldDropChance": [0, 0, 0, 0])", "goldAmount"},
        {"GainGoldOnKillAbility", R"("goldAmount": [1, 2, 3, -4], "goldDropChance": [0, 0, 0, 0])", "goldAmount[3]"},
        {"GainGoldOnKillAbility", R"("goldAmount": [1, 2, 3, 4], "goldDropChance": [0, 1.5, 0, 0])", "goldDropChance[1]"},
        {"GainGoldOnKillAbility", R"("goldDropChance": [0, 0, 0, 0])", "goldAmount"},
        {"GainGoldOnKillAbility",
         R"("goldAmount": [1, 2, 3, 4], "goldDropChance": [0, 0, 0, 0], "goldBurstParticle": "no_such_burst")",
         "goldBurstParticle"},
        {"GainShieldOnHealthDropAbility", R"("shieldMaxHealthPercentage": [0.1, 0.2, 0.3, 0.4], "abilityActivateHealthPercentage": 0)",
         "abilityActivateHealthPercentage"},
        {"GainShieldOnHealthDropAbility", R"("shieldMaxHealthPercentage": [0.1, -0.2, 0.3, 0.4])", "shieldMaxHealthPercentage[1]"},
        {"GivePermanentStatOnTrigger", R"("CharacterStarStatModifiers": [])", "CharacterStarStatModifiers"},
        {"GiveStatOnTrigger", R"("CharacterStarStatModifiers": [{"StatModifiers": []}])", "CharacterStarStatModifiers"},
        {"GainAttackSpeedAbility", FourArmourStars, "CharacterStarStatModifiers[0]"},
        {"CommonAnimationAbility", R"("projectile": "no_such_projectile")", "projectile"},
        {"CommonAnimationAbility", R"("projectil": "ability_strike_projectile")", "projectil"},
    };
    for (const Case& c : cases) {
        const std::string error = LoadError(c.type, c.fields);
        // Only the path is compared, which leaves the wording of the refusal free to change.
        EXPECT_NE(error.find(c.path), std::string::npos) << c.type << " " << c.fields << " -> " << error;
    }
}

} // namespace
