#pragma once
// Small builders for the menu's screens, windows and cards, which are built in code: rectangles,
// pictures (sprite names), bold labels that shrink to fit, buttons, progress bars and sounds.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {
class Transform;
class RectTransform;
class Image;
class Text;
class Slider;
} // namespace Engine
namespace Tovane::BaseServices::Audio {
class SoundFileObject;
}

namespace Quellor::Game {

class BaseButton;

class ProgressionWidgets {
public:
    static const Engine::Color Light;
    static const Engine::Color Gold;
    static const Engine::Color Panel;
    static const Engine::Color Card;
    static const Engine::Color Green;
    static const Engine::Color Blue;

    static Engine::RectTransform& MakeRect(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                                           Engine::Vector2 position, Engine::Vector2 size);
    // Fills its parent, inset by `inset` on every side.
    static Engine::RectTransform& MakeStretched(const std::string& name, Engine::Transform* parent, float inset = 0);
    // Touches pass through pictures unless a caller turns it on.
    static Engine::Image& MakeImage(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                                    Engine::Vector2 position, Engine::Vector2 size, const std::string& sprite,
                                    Engine::Color color = {1, 1, 1, 1});
    // Shrinks down to 14 points to fit its rectangle rather than run past it.
    static Engine::Text& MakeText(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                                  Engine::Vector2 position, Engine::Vector2 size, const std::string& text, int fontSize,
                                  Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter, Engine::Color color = Light);
    // A rounded button with a label, a click sound and the button kit's click report.
    static BaseButton& MakeButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                                  Engine::Vector2 position, Engine::Vector2 size, const std::string& label, Engine::Color color);
    // A bar filled from the left; not touchable.
    static Engine::Slider& MakeProgressBar(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                                           Engine::Vector2 position, Engine::Vector2 size, Engine::Color fill);
    // The default library's sound of that name, or null without an audio service.
    static Tovane::BaseServices::Audio::SoundFileObject* Sound(const char* name);
};

} // namespace Quellor::Game
