#pragma once
// A texture drawn in its rectangle without a sprite's atlas data (render targets, avatars, a
// video's picture): `texture` names a runtime texture (RuntimeTextures) or else a sprite look;
// uvRect picks the part of the texture shown, in 0..1 texture coordinates.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/core/Rect.h"

namespace Engine {

class RawImage : public Graphic {
public:
    std::string texture;
    Rect uvRect{0, 0, 1, 1};
};

} // namespace Engine
