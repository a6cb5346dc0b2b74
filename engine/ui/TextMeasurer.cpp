#include "engine/ui/TextMeasurer.h"

#include "engine/ui/HeadlessTextMeasurer.h"

namespace Engine {

namespace {
struct State {
    std::shared_ptr<const ITextMeasurer> measurer = std::make_shared<HeadlessTextMeasurer>();
    std::uint64_t generation = 1;
};
State& S() {
    static State state;
    return state;
}
} // namespace

const ITextMeasurer& TextMeasurer::Current() { return *S().measurer; }

void TextMeasurer::Set(std::shared_ptr<const ITextMeasurer> measurer) {
    S().measurer = measurer ? std::move(measurer) : std::make_shared<HeadlessTextMeasurer>();
    ++S().generation;
}

std::uint64_t TextMeasurer::Generation() { return S().generation; }

} // namespace Engine
