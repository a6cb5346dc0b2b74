/*
 * Makes, stores and hands out the daily deals. Reading the deals is also what renews them: an
 * expired or empty set is replaced and saved before a copy is returned. A purchase finds its deal
 * by key in the same saved entity, sets the flag and asks the panel to redraw. The save entity is
 * the shared state, so changes reach the save through the live reference followed by a save call.
 */
#include "game/mainmenu/DailyDealsManager.h"

#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/json/Guid.h"
#include "game/content/CharacterData.h"
#include "game/mainmenu/DailyDealsController.h"
#include "game/progression/CharacterSystem.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

void DailyDealsManager::Start() {
    SingletonComponent::Start();
    // Sets up the entity under its key, which the later typed reads rely on.
    if (auto* save = TovaneServices::SaveService()) save->CreateTypeData<DailyDealsEntity>(DailyDealsEntity::Key);
}

DailyDealsEntity& DailyDealsManager::GetEntity() {
    if (auto* save = TovaneServices::SaveService())
        if (auto entity = save->GetTypeData<DailyDealsEntity>()) return *entity;
    // With no saved entity the deals live in this member, so they last as long as the manager and
    // keep callers free of null checks.
    return standIn;
}

void DailyDealsManager::Save() {
    if (auto* save = TovaneServices::SaveService())
        if (auto entity = save->GetTypeData<DailyDealsEntity>()) save->SetTypeData(entity);
}

std::vector<DailyDealData> DailyDealsManager::GetDailyDeals() {
    DailyDealsEntity& entity = GetEntity();
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    // A set that came out empty is tried again on the next call, even before its refresh time.
    if (now > entity.refreshTime || entity.dailyDeals.IsEmpty()) Generate(entity, now);
    std::vector<DailyDealData> deals;
    for (const auto& [key, deal] : entity.dailyDeals) deals.push_back(deal);
    return deals;
}

void DailyDealsManager::Generate(DailyDealsEntity& entity, Engine::DateTime now) {
    entity.dailyDeals.Clear();
    if (hasFreeGem) {
        DailyDealData gift;
        gift.storeData.Type = StoreProductType::Gem;
        gift.storeData.Id = "gem";
        gift.storeData.Title = "Free Gem";
        // With the default limits of 5 and 11 the gift is 5 to 10 gems.
        gift.storeData.Amount = Engine::Random::Range(freeGemLimits.first, freeGemLimits.second);
        gift.storeData.PriceType = StorePriceType::Free;
        gift.storeData.DailyDealId = FreeGemDealId;
        entity.dailyDeals.Set(FreeGemDealId, gift);
    }
    // The gift uses up one place: with 3 deals and the gift on, 2 are left for heroes; with it
    // off, all 3.
    const int heroDeals = dealyDealCount - static_cast<int>(entity.dailyDeals.Size());
    CharacterSystem* characters = CharacterSystem::Instance();
    if (heroDeals > 0 && characters != nullptr) {
        // A player who owns fewer heroes than there are hero deals gets one deal per owned hero.
        for (const std::string& heroId : characters->GetRandomOwnedUniqueCharacters(heroDeals, true)) {
            const int count = Engine::Random::Range(characterCountLimit.first, characterCountLimit.second);
            const CharacterData* hero = characters->GetCharacterDataById(heroId);
            if (hero == nullptr) {
                Engine::Log::Warning("Daily deals: no character definition for '" + heroId + "'");
                // A skipped hero isn't replaced, so the set can be smaller than the configured
                // count.
                continue;
            }
            DailyDealData deal;
            const std::string key = Engine::Guid::NewGuid().ToString();
            deal.storeData.Type = StoreProductType::Character;
            deal.storeData.Id = "character";
            deal.storeData.SubType = heroId;
            deal.storeData.Title = hero->name;
            deal.storeData.Amount = count;
            deal.storeData.PriceType = StorePriceType::Gold;
            // The price covers the whole stack: 3 cards of a hero whose gold value is 50 cost 3 *
            // 50 * 4 = 600.
            deal.storeData.PriceAmount = count * hero->gold * 4;
            // The map key travels with the store data, so a purchase can name its deal. A fresh
            // Guid keeps it from matching a deal of an earlier set.
            deal.storeData.DailyDealId = key;
            entity.dailyDeals.Set(key, deal);
        }
    }
    // The period counts from the moment of making, not from the old expiry, so days of absence
    // lead to one new set rather than several.
    entity.refreshTime = now.AddHours(refreshHours);
    Save();
}

void DailyDealsManager::OnDailyDealPurchased(const std::string& id) {
    DailyDealsEntity& entity = GetEntity();
    DailyDealData* deal = entity.dailyDeals.Find(id);
    if (deal == nullptr) return;
    deal->isBought = true;
    Save();
    // The panel is redrawn after the flag is set, so it reads the updated deals.
    if (auto* panel = Engine::FindObjectOfType<DailyDealsController>()) panel->DisplayCards().Forget(*panel);
}

} // namespace Quellor::Game
