#pragma once
// The game's analytics events, one sender each. Senders are fire and forget: each logs its event
// with typed parameters (booleans as 0/1, ints widened to 64 bits) to the engine's analytics logger;
// the expedition senders also raise their event and report the run to the publisher's kit.
#include <string>

#include "engine/events/Event.h"

namespace Quellor::Game {

class QuellorAnalytics {
public:
    using OnExpeditionStartedEvent = Engine::Event<bool, int>;   // (isContinue, level)
    using OnExpeditionEndedEvent = Engine::Event<int, int, int>; // (health, cup, level)

    // The running application's expedition events; their handlers go with it.
    static OnExpeditionStartedEvent& OnExpeditionStarted();
    static OnExpeditionEndedEvent& OnExpeditionEnded();

    // "expedition_started" ("is_continue"); then a game started, named by the level index.
    static void SendExpeditionStartedEvent(bool isContinue, int level);
    // "expedition_ended" ("health", "cup"); then a game finished, complete when health > 0, scored cup.
    static void SendExpeditionEndedEvent(int health, int cup, int level);
    // "combat_completed" ("round", "is_win").
    static void SendCombatCompletedEvent(int round, bool isWin);
    // "chest_open" ("chest_type").
    static void SendChestOpenEvent(int chestType);
    // "tutorial_started" / "tutorial_completed" ("tutorial_id").
    static void SendTutorialStartedEvent(const std::string& tutorialId);
    static void SendTutorialCompletedEvent(const std::string& tutorialId);
    // "ad_impression" ("ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"
    // always "USD"); the placement is not sent.
    static void SendAdImpressionEvent(const std::string& adPlatform, const std::string& adSource,
                                      const std::string& adUnitName, const std::string& adFormat, double revenue,
                                      const std::string& placement);
};

} // namespace Quellor::Game
