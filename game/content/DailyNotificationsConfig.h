#pragma once
// The daily reminders' content: the time of day they are shown and the title and text pairs one
// of which a set of reminders carries.
#include <string>
#include <vector>

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

struct DailyNotificationsConfig {
    struct Text {
        std::string title;
        std::string body;
    };

    int hour = 12;
    int minute = 30;
    std::vector<Text> notifications;

    // Refuses a time outside the day, an empty list and empty titles.
    static void Load(Engine::AssetReader& reader, DailyNotificationsConfig& out);
};

} // namespace Quellor::Game
