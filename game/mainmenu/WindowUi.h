#pragma once
// Small builders for the menu windows' code-built templates: rectangles, images, labels and
// buttons laid out on the 540x960 portrait reference canvas. Labels are plain text unless asked:
// the windows show names and notes that must never be read as markup.
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
class Button;
}

namespace Quellor::Game::WindowUi {

// A child rectangle anchored at `anchor` (pivot too), at `position` from it, of `size`.
Engine::RectTransform& Rect(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                            Engine::Vector2 size);
// A child rectangle filling its parent less the insets (left, bottom, right, top).
Engine::RectTransform& Fill(const std::string& name, Engine::Transform& parent, float left = 0, float bottom = 0, float right = 0,
                            float top = 0);
// An image on the rectangle; touches pass through it unless `raycast`.
Engine::Image& AddImage(Engine::RectTransform& rect, const std::string& sprite, Engine::Color color, bool raycast = false);
// A plain-text label (rich text off) on the rectangle.
Engine::Text& AddText(Engine::RectTransform& rect, const std::string& text, int fontSize,
                      Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter,
                      Engine::Color color = Engine::Color::White());
// A button with a background image and an optional centred label.
Engine::Button& AddButton(Engine::RectTransform& rect, const std::string& sprite, Engine::Color color,
                          const std::string& label = {}, int fontSize = 24);

// The window's root: a full-screen rectangle with its canvas group and a dimming backdrop that
// keeps touches off the screen below.
Engine::GameObject& WindowRoot(const std::string& name, Engine::Transform* parent);
// The window's panel: stretched across the root, `height` tall, centred at `y` from the middle;
// its side insets are set when the window shows.
Engine::RectTransform& Panel(Engine::Transform& root, float height, float y = 0);

inline const Engine::Color TitleColor{1.0f, 0.86f, 0.45f, 1};
inline const Engine::Color MutedTextColor{0.78f, 0.82f, 0.9f, 1};

} // namespace Quellor::Game::WindowUi
