#pragma once
// One bonus on one stat: it adds to the running value, then multiplies it. A factor of 0 stands
// for "no multiplication", so an add-only modifier is authored as (add, 0).
#include <string>
#include <vector>

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class StatModifier {
public:
    std::string Id;
    float AddValue = 0.0f;
    float MultValue = 0.0f;

    StatModifier() = default;
    StatModifier(std::string id, float addValue, float multValue);

    // (val + AddValue) * (MultValue, or 1 when MultValue is 0).
    float Modify(float val) const;
    // Takes the other's add and factor off this one's, member by member.
    void Substract(const StatModifier& _modifier);
    // "+5", "x1.5" or "(base + 5) x 2", numbers in the shortest general form.
    std::string ToString() const;
    std::vector<std::string> GetStatIds() const;

    // The run save writes power-up modifiers with these three members.
    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("AddValue", AddValue);
        v("MultValue", MultValue);
    }

    // Reads {"Id", "AddValue", "MultValue"} from a config asset; the id must be a stat id.
    static void Load(Engine::AssetReader& reader, StatModifier& out);
};

} // namespace Quellor::Game
