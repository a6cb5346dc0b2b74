/*
 * Checks how the analytics senders fan out: each call is expected to reach the logger backend, and
 * the two expedition senders also raise an event and report to the publisher kit. Two recording
 * backends, installed in SetUp before a sender runs, keep what they receive as plain data. Event()
 * and Show() turn a logged entry into a list of strings, so one comparison covers the event's name
 * and the order, value and type of its parameters. The index given to Event() follows the order of
 * the Send calls in the test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/cloud/Analytics.h"
#include "game/online/QuellorAnalytics.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::AnalyticsParameter;
using Quellor::Game::QuellorAnalytics;

struct RecordingLogger : Engine::IAnalyticsLogger {
    struct Entry {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };
    std::vector<Entry> events;
    // The name arrives as a view, so it is copied into a string that stays valid after the call
    // returns.
    void LogEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters) override {
        events.push_back({std::string(eventName), parameters});
    }
};

struct RecordingKit : Engine::IPublisherAnalytics {
    std::vector<std::string> calls;
    void GameStarted(std::string_view levelName) override { calls.push_back("started " + std::string(levelName)); }
    void GameFinished(bool complete, double score, std::string_view levelName) override {
        calls.push_back("finished " + std::string(complete ? "complete" : "failed") + " " + std::to_string(score) +
                        " " + std::string(levelName));
    }
};

// Renders a parameter as name=value:type so a whole event compares as one list of strings.
std::string Show(const AnalyticsParameter& parameter) {
    if (const auto* text = std::get_if<std::string>(&parameter.value)) return parameter.name + "=" + *text + ":text";
    if (const auto* number = std::get_if<std::int64_t>(&parameter.value))
        return parameter.name + "=" + std::to_string(*number) + ":integer";
    // std::get throws if the value holds some other alternative, so a new parameter type needs its
    // own branch above. std::to_string prints six decimals, which turns 0.25 into "0.250000".
    return parameter.name + "=" + std::to_string(std::get<double>(parameter.value)) + ":double";
}

// The backends and the events belong to the fixture's application, so they go with it.
class QuellorAnalyticsTests : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Analytics::SetLogger(logger);
        Engine::Analytics::SetPublisherKit(kit);
    }
    // at() throws when the event was never logged, so the test fails there instead of reading past
    // the end.
    std::vector<std::string> Event(std::size_t index) const {
        std::vector<std::string> shown = {logger->events.at(index).name};
        for (const auto& parameter : logger->events.at(index).parameters) shown.push_back(Show(parameter));
        return shown;
    }

    // The fixture keeps its own reference to each backend, which lets a test read the records
    // after handing the backend over.
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    std::shared_ptr<RecordingKit> kit = std::make_shared<RecordingKit>();
};

TEST_F(QuellorAnalyticsTests, EverySenderLogsItsEventWithTypedParametersInOrder) {
    // The level, 12, is not among the logged parameters; it goes to the event and the publisher
    // kit, which the next test checks. Booleans are logged as the integers 0 and 1.
    QuellorAnalytics::SendExpeditionStartedEvent(false, 12);
    QuellorAnalytics::SendExpeditionEndedEvent(0, 4, 12);
    QuellorAnalytics::SendCombatCompletedEvent(3, false);
    QuellorAnalytics::SendChestOpenEvent(2);
    QuellorAnalytics::SendTutorialStartedEvent("welcome");
    QuellorAnalytics::SendTutorialCompletedEvent("welcome");
    QuellorAnalytics::SendAdImpressionEvent("local", "house", "interstitial_main", "INTER", 0.25, "combat_end");

    using List = std::vector<std::string>;
    EXPECT_EQ(Event(0), (List{"expedition_started", "is_continue=0:integer"}));
    EXPECT_EQ(Event(1), (List{"expedition_ended", "health=0:integer", "cup=4:integer"}));
    EXPECT_EQ(Event(2), (List{"combat_completed", "round=3:integer", "is_win=0:integer"}));
    EXPECT_EQ(Event(3), (List{"chest_open", "chest_type=2:integer"}));
    EXPECT_EQ(Event(4), (List{"tutorial_started", "tutorial_id=welcome:text"}));
    EXPECT_EQ(Event(5), (List{"tutorial_completed", "tutorial_id=welcome:text"}));
    // The currency is not an argument of the sender, and the last argument, "combat_end", is not
    // expected among the parameters.
    EXPECT_EQ(Event(6), (List{"ad_impression", "ad_platform=local:text", "ad_source=house:text",
                              "ad_unit_name=interstitial_main:text", "ad_format=INTER:text", "value=0.250000:double",
                              "currency=USD:text"}));
    EXPECT_EQ(logger->events.size(), 7u);
}

TEST_F(QuellorAnalyticsTests, ExpeditionSendersRaiseTheirEventsAndReportToThePublisherKit) {
    // Declared before the subscriptions, so it is destroyed after the handles whose handlers
    // capture it by reference.
    std::vector<std::string> raised;
    auto started = QuellorAnalytics::OnExpeditionStarted().Subscribe([&](bool isContinue, int level) {
        raised.push_back("started " + std::to_string(isContinue) + " " + std::to_string(level));
    });
    auto ended = QuellorAnalytics::OnExpeditionEnded().Subscribe([&](int health, int cup, int level) {
        raised.push_back("ended " + std::to_string(health) + " " + std::to_string(cup) + " " + std::to_string(level));
    });

    QuellorAnalytics::SendExpeditionStartedEvent(true, 12);
    QuellorAnalytics::SendExpeditionEndedEvent(0, 4, 12);
    // Health decides the outcome told to the kit: 0 above gives "failed", 2 here gives "complete".
    // The cup becomes the score, so 3 is recorded as 3.000000.
    QuellorAnalytics::SendExpeditionEndedEvent(2, 3, 0);
    QuellorAnalytics::SendCombatCompletedEvent(1, true);

    EXPECT_EQ(raised, (std::vector<std::string>{"started 1 12", "ended 0 4 12", "ended 2 3 0"}));
    EXPECT_EQ(kit->calls,
              (std::vector<std::string>{"started 12", "finished failed 4.000000 12", "finished complete 3.000000 0"}));
    // The combat event is the fourth one logged, and it adds nothing to the raised events or to
    // the kit's calls.
    EXPECT_EQ(Event(3), (std::vector<std::string>{"combat_completed", "round=1:integer", "is_win=1:integer"}));
}

} // namespace
