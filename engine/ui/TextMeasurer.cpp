#include "engine/ui/TextMeasurer.h"

#include "engine/ui/HeadlessTextMeasurer.h"
#include "engine/core/EngineContext.h"

namespace Engine {

namespace {
struct State {
    static constexpr ContextSlot Slot = ContextSlot::TextMeasurer;
    std::shared_ptr<const ITextMeasurer> measurer = std::make_shared<HeadlessTextMeasurer>();
    std::uint64_t generation = 1;
};
State& S() { return EngineContext::Current().Get<State>(); }
} // namespace

const ITextMeasurer& TextMeasurer::Current() { return *S().measurer; }

void TextMeasurer::Set(std::shared_ptr<const ITextMeasurer> measurer) {
    S().measurer = measurer ? std::move(measurer) : std::make_shared<HeadlessTextMeasurer>();
    ++S().generation;
}

std::uint64_t TextMeasurer::Generation() { return S().generation; }

} // namespace Engine
