#include "engine/ui/HeadlessTextMeasurer.h"

namespace Engine {

float HeadlessTextMeasurer::Advance(char32_t character, float size, bool, bool) const {
    return character == U'\n' ? 0.0f : size * AdvancePerSize;
}

FontMetrics HeadlessTextMeasurer::Metrics(float size, bool, bool) const { return {size * 0.8f, size * 0.2f, size}; }

} // namespace Engine
