/*
 * Applies, combines and prints one add-and-multiply bonus. Modify, ToString and the loaded
 * defaults share the rule that a factor of 0 means no multiplication.
 */
#include "game/content/StatModifier.h"

#include <utility>

#include "engine/text/Format.h"
#include "engine/json/AssetReader.h"
#include "game/content/StatIds.h"

namespace Quellor::Game {

StatModifier::StatModifier(std::string id, float addValue, float multValue)
    : Id(std::move(id)), AddValue(addValue), MultValue(multValue) {}

float StatModifier::Modify(float val) const {
    // On 10, (5, 2) gives 30 and (5, 0) gives 15, since the factor 0 is read as 1.
    return (val + AddValue) * (MultValue != 0.0f ? MultValue : 1.0f);
}

void StatModifier::Substract(const StatModifier& _modifier) {
    AddValue -= _modifier.AddValue;
    // Factors are subtracted, not divided: 1.5 less 1.5 leaves 0, which Modify then takes as no
    // multiplication.
    MultValue -= _modifier.MultValue;
}

std::string StatModifier::ToString() const {
    // The factor is tested first, so a modifier with both members 0 prints as an add of 0.
    if (MultValue == 0.0f) return Engine::Format("+{0}", AddValue);
    if (AddValue == 0.0f) return Engine::Format("x{0}", MultValue);
    return Engine::Format("(base + {0}) x {1}", AddValue, MultValue);
}

std::vector<std::string> StatModifier::GetStatIds() const {
    return StatIds::GetStatIds();
}

void StatModifier::Load(Engine::AssetReader& reader, StatModifier& out) {
    reader.Required("Id", out.Id);
    if (!StatIds::IsStatId(out.Id)) reader.Fail("Id", "unknown stat id '" + out.Id + "'");
    reader.Optional("AddValue", out.AddValue);
    reader.Optional("MultValue", out.MultValue);
}

} // namespace Quellor::Game
