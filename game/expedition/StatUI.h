#pragma once
// One stat row: the stat's icon and name from the stat definitions and a value text, either a
// stat's value or a stat modifier's text.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quellor::Game {

class Stat;
class StatModifier;

class StatUI : public Engine::Component {
public:
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Image> iconBackground;
    Engine::Handle<Engine::Text> title; // may be absent
    Engine::Handle<Engine::Text> value;

    // The stat id of a row made from a stat.
    const std::string& StatId() const { return _statId; }

    // The stat's look and its value with one decimal. A stat without a definition is logged and
    // the row keeps its previous look.
    void Setup(const Stat& stat);
    // The look of `statId` and `val` in the general number format.
    void Setup(const std::string& statId, float val);
    // The look of the modifier's stat and the modifier's text ("+10", "x1.5", ...).
    void Setup(const StatModifier& statModifier);
    void UpdateStat(const Stat& stat);

private:
    bool ShowLook(const std::string& statId);

    std::string _statId;
};

} // namespace Quellor::Game
