#pragma once
// The default measurer: every character advances half the font size, a line is one font size
// high (ascent 0.8, descent 0.2), so tests and headless runs lay text out exactly.
#include "engine/ui/ITextMeasurer.h"

namespace Engine {

class HeadlessTextMeasurer : public ITextMeasurer {
public:
    static constexpr float AdvancePerSize = 0.5f;
    float Advance(char32_t character, float size, bool bold, bool italic) const override;
    FontMetrics Metrics(float size, bool bold, bool italic) const override;
};

} // namespace Engine
