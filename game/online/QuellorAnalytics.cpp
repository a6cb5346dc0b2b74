#include "game/online/QuellorAnalytics.h"

#include <cstdint>
#include <vector>

#include "engine/cloud/Analytics.h"
#include "engine/core/EngineContext.h"

namespace Quellor::Game {

using Engine::AnalyticsParameter;

namespace {

struct ExpeditionEvents {
    QuellorAnalytics::OnExpeditionStartedEvent started;
    QuellorAnalytics::OnExpeditionEndedEvent ended;
};
ExpeditionEvents& Events() { return Engine::EngineContext::Current().Get<ExpeditionEvents>(); }

AnalyticsParameter Flag(const char* name, bool value) {
    return AnalyticsParameter::Integer(name, value ? 1 : 0);
}

AnalyticsParameter Integer(const char* name, int value) {
    return AnalyticsParameter::Integer(name, static_cast<std::int64_t>(value));
}

void Log(const char* eventName, const std::vector<AnalyticsParameter>& parameters) {
    Engine::Analytics::Logger().LogEvent(eventName, parameters);
}

} // namespace

QuellorAnalytics::OnExpeditionStartedEvent& QuellorAnalytics::OnExpeditionStarted() { return Events().started; }
QuellorAnalytics::OnExpeditionEndedEvent& QuellorAnalytics::OnExpeditionEnded() { return Events().ended; }

void QuellorAnalytics::SendExpeditionStartedEvent(bool isContinue, int level) {
    Log("expedition_started", {Flag("is_continue", isContinue)});
    OnExpeditionStarted().Raise(isContinue, level);
    Engine::Analytics::PublisherKit().GameStarted(std::to_string(level));
}

void QuellorAnalytics::SendExpeditionEndedEvent(int health, int cup, int level) {
    Log("expedition_ended", {Integer("health", health), Integer("cup", cup)});
    OnExpeditionEnded().Raise(health, cup, level);
    Engine::Analytics::PublisherKit().GameFinished(health > 0, static_cast<double>(cup), std::to_string(level));
}

void QuellorAnalytics::SendCombatCompletedEvent(int round, bool isWin) {
    Log("combat_completed", {Integer("round", round), Flag("is_win", isWin)});
}

void QuellorAnalytics::SendChestOpenEvent(int chestType) {
    Log("chest_open", {Integer("chest_type", chestType)});
}

void QuellorAnalytics::SendTutorialStartedEvent(const std::string& tutorialId) {
    Log("tutorial_started", {AnalyticsParameter::Text("tutorial_id", tutorialId)});
}

void QuellorAnalytics::SendTutorialCompletedEvent(const std::string& tutorialId) {
    Log("tutorial_completed", {AnalyticsParameter::Text("tutorial_id", tutorialId)});
}

void QuellorAnalytics::SendAdImpressionEvent(const std::string& adPlatform, const std::string& adSource,
                                             const std::string& adUnitName, const std::string& adFormat, double revenue,
                                             const std::string& placement) {
    (void)placement;
    Log("ad_impression",
        {AnalyticsParameter::Text("ad_platform", adPlatform), AnalyticsParameter::Text("ad_source", adSource),
         AnalyticsParameter::Text("ad_unit_name", adUnitName), AnalyticsParameter::Text("ad_format", adFormat),
         AnalyticsParameter::Double("value", revenue), AnalyticsParameter::Text("currency", "USD")});
}

} // namespace Quellor::Game
