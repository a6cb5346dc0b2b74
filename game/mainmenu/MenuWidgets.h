#pragma once
// The small builders the menu scene and its templates are laid out with: rectangles anchored to
// a point of their parent, labels, images and buttons in the game's portrait reference size.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Quellor::Game::MenuWidgets {

inline const Engine::Color TextColor{0.96f, 0.95f, 0.9f, 1};
inline const Engine::Color DimTextColor{0.72f, 0.76f, 0.84f, 1};

Engine::RectTransform& Rect(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                            Engine::Vector2 size);
// Stretched over the parent, inset by the offsets (left, bottom) and (right, top).
Engine::RectTransform& Fill(const std::string& name, Engine::Transform& parent, Engine::Vector2 offsetMin = {0, 0},
                            Engine::Vector2 offsetMax = {0, 0});
Engine::Text& Label(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                    Engine::Vector2 size, const std::string& text, int fontSize,
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
Engine::Image& Picture(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                       Engine::Vector2 size, const std::string& sprite, Engine::Color color = Engine::Color::White());
// An object with an image that is the target of an engine button; the caller adds the kit's component.
Engine::GameObject& Button(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                           Engine::Vector2 size, const std::string& sprite, Engine::Color color = Engine::Color::White());

// A vertical list that scrolls inside `viewport` (made a dim, masked rectangle). Its content
// (`scroll.content`) grows with its rows, laid out top down and centred, `spacing` apart.
Engine::ScrollRect& VerticalScrollList(const std::string& contentName, Engine::RectTransform& viewport, float spacing,
                                       const Engine::RectOffset& padding, float dim);

} // namespace Quellor::Game::MenuWidgets
