#pragma once
// Draws a board character that has no model: its body shape in the colour of its side's material
// (lying on its side and faded once it has fallen), its health, shield and mana bars as world bars
// that mirror the bar sliders of its canvas, and a marker with its star count at the bars' left
// end. It only reads the character and its bars, and moves only the body and the marker.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldBar.h"

namespace Quellor::Game {

class CharacterBase;
class CharacterHealthController;
class CharacterData;

class CharacterBoardView : public Engine::Component {
public:
    // The fallen body's colour and opacity, as fractions of the living one's.
    static constexpr float DeadShade = 0.8f;
    static constexpr float DeadAlpha = 0.55f;

    Engine::Handle<CharacterBase> character;
    Engine::Handle<CharacterHealthController> healthController;
    Engine::Handle<Engine::ShapeRenderer> body;
    Engine::Handle<Engine::WorldBar> healthBar;
    Engine::Handle<Engine::WorldBar> shieldBar;
    Engine::Handle<Engine::WorldBar> manaBar;
    Engine::Handle<Engine::ShapeRenderer> starMarker;
    // Where the star marker stands from the character, in world axes, before it is moved
    // `starMarkerSide` world units to the left as the main camera sees it: the character turns to
    // face the other side, and the marker must stay at the bars' left end on either side.
    Engine::Vector3 starMarkerOffset;
    float starMarkerSide = 0.0f;

    // The colour a character material name stands for; an unknown name reads as grey.
    static Engine::Color MaterialColor(const std::string& material);
    // The letters drawn on a body until pictures replace them: the initials of a name of two or
    // more words ("Iron Heart": "IH"), else its first two letters ("Cultist": "Cu").
    static std::string Mark(const std::string& name);

    void LateUpdate() override;

private:
    void ShowFallen(Engine::ShapeRenderer& shape, bool fallen);

    bool lying = false;
    Engine::Vector3 standingPosition;
    Engine::Quaternion standingRotation;
    // The body's living colour, kept for the data and side it was read for: reading it compares
    // material names.
    const CharacterData* colorData = nullptr;
    bool colorFriend = false;
    Engine::Color livingColor;
    // What the marker was last placed from. Placing it costs the inverse of its parent's world
    // matrix, so it is placed again only when the point or that matrix changed, or it was moved.
    bool markerPlaced = false;
    // The camera's left for the last camera turn seen: it follows from the turn alone.
    bool cameraLeftKnown = false;
    Engine::Quaternion cameraTurn;
    Engine::Vector3 cameraLeft;
    Engine::Vector3 markerTarget;
    Engine::Matrix4x4 markerFrame;
    Engine::Vector3 markerLocal;
};

} // namespace Quellor::Game
