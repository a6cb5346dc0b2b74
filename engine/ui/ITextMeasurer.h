#pragma once
// Font metrics for text layout. The headless measurer is deterministic; the SDL renderer
// installs one backed by the real font so layout matches what it draws.
#include "engine/core/Math.h"

namespace Engine {

struct FontMetrics {
    float ascent = 0;     // baseline to the top of the line box
    float descent = 0;    // baseline to the bottom, positive
    float lineHeight = 0; // distance between baselines at line spacing 1
};

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    // Horizontal advance of one character at `size` units.
    virtual float Advance(char32_t character, float size, bool bold, bool italic) const = 0;
    virtual FontMetrics Metrics(float size, bool bold, bool italic) const = 0;
};

} // namespace Engine
