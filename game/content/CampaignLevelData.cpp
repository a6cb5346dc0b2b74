/*
 * Reads a campaign level from its asset and answers the per-round questions of a run. Load checks
 * values as it goes, but some rules span several members, so the order of reading matters: rounds
 * come before the win count, and hero lists before the last check on bot rounds. Hero ids become
 * pointers to definitions in the config database, which therefore has to hold its roster before a
 * level is loaded and has to outlive it.
 */
#include "game/content/CampaignLevelData.h"

#include <stdexcept>

#include "game/content/ConfigDatabase.h"
#include "engine/json/AssetReader.h"

namespace Quellor::Game {

int CampaignLevelData::GetRoundGold(int round) const {
    // The empty case goes first because front() and back() need at least one entry. With golds {5,
    // 6, 8}, round 1 pays 6, round 7 pays 8 and round -1 pays 5.
    if (RoundGolds.empty()) return 0;
    if (round < 0) return RoundGolds.front();
    if (round >= static_cast<int>(RoundGolds.size())) return RoundGolds.back();
    return RoundGolds[static_cast<std::size_t>(round)];
}

const RoundData* CampaignLevelData::GetRoundData(int index) const {
    if (index < 0 || index >= static_cast<int>(RoundDatas.size())) return nullptr;
    // Points into RoundDatas, so the pointer is good only while that list is left unchanged.
    return &RoundDatas[static_cast<std::size_t>(index)];
}

std::string CampaignLevelData::Serialize() const {
    throw std::logic_error("CampaignLevelData.Serialize is not implemented");
}

std::shared_ptr<Tovane::BaseServices::LevelServices::LevelData>
CampaignLevelData::Deserialize(const std::string&) const {
    throw std::logic_error("CampaignLevelData.Deserialize is not implemented");
}

namespace {

// Turns a list of ids into roster pointers in the same order. A repeated id is kept as a repeated
// entry, and an unknown one is reported with its index in the asset.
std::vector<const CharacterData*> ReadHeroes(Engine::AssetReader& reader, std::string_view member,
                                             const ConfigDatabase& database, bool required) {
    std::vector<std::string> ids;
    if (required) {
        reader.Required(member, ids);
    } else {
        reader.Optional(member, ids);
    }
    std::vector<const CharacterData*> heroes;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const CharacterData* data = database.GetCharacterDatas().FindById(ids[i]);
        if (data == nullptr) reader.FailAt(member, i, "'" + ids[i] + "' is not a hero of the roster");
        heroes.push_back(data);
    }
    return heroes;
}

} // namespace

void CampaignLevelData::Load(Engine::AssetReader& reader, CampaignLevelData& out, const ConfigDatabase& database) {
    reader.Required("Id", out.Id);
    if (out.Id.empty()) reader.Fail("Id", "must not be empty");
    // The callback appends, so rounds from an earlier load have to go first.
    out.RoundDatas.clear();
    reader.Objects("RoundDatas", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t) {
        RoundData round;
        RoundData::Load(entry, round, database);
        out.RoundDatas.push_back(std::move(round));
    });
    reader.Required("RoundGolds", out.RoundGolds, Engine::ListRule::NonEmpty);
    for (std::size_t i = 0; i < out.RoundGolds.size(); ++i)
        if (out.RoundGolds[i] < 0) reader.FailAt("RoundGolds", i, "must not be negative");
    reader.Optional("IngredientSpawnRounds", out.IngredientSpawnRounds);
    // Herb rounds past the last round are never reached (the default list outlasts short levels).
    for (std::size_t i = 0; i < out.IngredientSpawnRounds.size(); ++i)
        if (out.IngredientSpawnRounds[i] < 0) reader.FailAt("IngredientSpawnRounds", i, "must not be negative");
    const int roundCount = static_cast<int>(out.RoundDatas.size());
    reader.Required("MaxHealth", out.MaxHealth);
    if (out.MaxHealth < 1) reader.Fail("MaxHealth", "must be at least 1");
    reader.Required("MaxWinCount", out.MaxWinCount);
    // With 8 rounds, 1 to 8 wins are accepted; 9 could never be reached.
    if (out.MaxWinCount < 1 || out.MaxWinCount > roundCount)
        reader.Fail("MaxWinCount", "must be between 1 and the number of rounds");
    reader.Optional("DontShowAdAfterCompleted", out.DontShowAdAfterCompleted);
    out.possibleEnemyHeroes = ReadHeroes(reader, "possibleEnemyHeroes", database, true);
    out.startingCharacters = ReadHeroes(reader, "startingCharacters", database, false);
    for (std::size_t i = 0; i < out.RoundDatas.size(); ++i) {
        const RoundData& round = out.RoundDatas[i];
        // A round that is neither a monster round nor given enemyData needs heroes to draw from.
        // This can be judged only now, as possibleEnemyHeroes is read after the rounds.
        if (!round.isMonsterRound && round.enemyData.empty() && out.possibleEnemyHeroes.empty())
            reader.FailAt("RoundDatas", i, "a generated bot round needs possibleEnemyHeroes");
    }
}

} // namespace Quellor::Game
