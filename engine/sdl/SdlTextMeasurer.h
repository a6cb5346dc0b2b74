#pragma once
// Text metrics from the fonts the SDL renderer draws with, so that layout (wrapping, alignment,
// auto-size) matches the pixels. Advances are read once per character at a large reference
// size and scaled, which keeps them independent of hinting at small sizes.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/ui/ITextMeasurer.h"

namespace Engine {

class SdlFonts;

class SdlTextMeasurer : public ITextMeasurer {
public:
    static constexpr int ReferenceSize = 256;

    // Null, with the reason logged, when the fonts cannot be opened.
    static std::shared_ptr<SdlTextMeasurer> Create(std::shared_ptr<SdlFonts> fonts);

    float Advance(char32_t character, float size, bool bold, bool italic) const override;
    FontMetrics Metrics(float size, bool bold, bool italic) const override;

private:
    explicit SdlTextMeasurer(std::shared_ptr<SdlFonts> fonts) : fonts(std::move(fonts)) {}
    float ReferenceAdvance(char32_t character, bool bold) const;

    std::shared_ptr<SdlFonts> fonts;
    FontMetrics reference[2]; // regular, bold, at ReferenceSize
    mutable std::unordered_map<std::uint64_t, float> advances;
};

} // namespace Engine
