#pragma once
// The measurer every Text lays out with. Replacing it invalidates every cached text layout.
#include <cstdint>
#include <memory>

#include "engine/ui/ITextMeasurer.h"

namespace Engine {

class TextMeasurer {
public:
    static const ITextMeasurer& Current();
    // Null goes back to the headless measurer.
    static void Set(std::shared_ptr<const ITextMeasurer> measurer);
    // Changes whenever the measurer is replaced.
    static std::uint64_t Generation();
};

} // namespace Engine
