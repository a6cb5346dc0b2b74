#include "game/battle/CharacterBoardView.h"

#include <charconv>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/StringUtil.h"
#include "engine/text/Utf.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterHealthController.h"
#include "game/content/CharacterData.h"
#include "game/menu/ValueSlider.h"

namespace Quellor::Game {

namespace {

// A world bar shows what its slider shows: hidden with it (a maximum of 0), filled as far.
void Mirror(const Engine::Handle<ValueSlider>& source, Engine::WorldBar* bar, bool shown) {
    if (bar == nullptr) return;
    const Engine::Slider* slider = source ? source->slider.Get() : nullptr;
    const bool visible = shown && slider != nullptr && slider->gameObject().activeSelf();
    if (bar->gameObject().activeSelf() != visible) bar->gameObject().SetActive(visible);
    if (visible) bar->SetFill(slider->value());
}

// Exactly equal: the marker is placed again unless it would land on the very same bits.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

Engine::Color CharacterBoardView::MaterialColor(const std::string& material) {
    if (material == "friend_hero") return {0.25f, 0.55f, 0.95f, 1.0f};
    if (material == "enemy_hero") return {0.90f, 0.30f, 0.25f, 1.0f};
    if (material == "friend_monster") return {0.30f, 0.75f, 0.85f, 1.0f};
    if (material == "enemy_monster") return {0.65f, 0.25f, 0.55f, 1.0f};
    return {0.6f, 0.6f, 0.6f, 1.0f};
}

std::string CharacterBoardView::Mark(const std::string& name) {
    std::vector<std::u32string> words;
    for (const std::string& word : Engine::Split(name, ' ', Engine::SplitOptions::RemoveEmptyEntries))
        words.push_back(Engine::RichText::DecodeUtf8(word));
    std::u32string letters;
    if (words.size() >= 2) letters = {words[0][0], words[1][0]};
    else if (!words.empty()) letters = words[0].substr(0, 2);
    std::string mark;
    for (char32_t c : letters) Engine::AppendUtf8(mark, c);
    return mark;
}

void CharacterBoardView::ShowFallen(Engine::ShapeRenderer& shape, bool fallen) {
    if (fallen == lying) return;
    lying = fallen;
    Engine::Transform& pose = shape.transform();
    if (!fallen) {
        pose.SetLocalPosition(standingPosition);
        pose.SetLocalRotation(standingRotation);
        return;
    }
    standingPosition = pose.localPosition();
    standingRotation = pose.localRotation();
    // On its side across the character's facing, resting on the board where it stood.
    const Engine::Quaternion onSide = standingRotation * Engine::Quaternion::AngleAxis(90.0f, Engine::Vector3::Forward());
    const Engine::Vector3 rest{0.0f, shape.size.x * 0.5f, 0.0f};
    pose.SetLocalRotation(onSide);
    pose.SetLocalPosition(rest - onSide * shape.center);
}

void CharacterBoardView::LateUpdate() {
    const CharacterBase* shown = character.Get();
    if (shown == nullptr) return;
    if (Engine::ShapeRenderer* shape = body.Get())
        if (const CharacterData* data = shown->GetCharacterData()) {
            if (data != colorData || shown->IsFriend() != colorFriend) {
                colorData = data;
                colorFriend = shown->IsFriend();
                livingColor = MaterialColor(colorFriend ? data->friendMaterial : data->enemyMaterial);
            }
            Engine::Color color = livingColor;
            Engine::Color markColor = Engine::Color::White();
            // Without a model the death animation shows nothing: the fallen lie on the board, faded.
            if (shown->IsDead()) {
                color = {color.r * DeadShade, color.g * DeadShade, color.b * DeadShade, color.a * DeadAlpha};
                markColor.a = DeadAlpha;
            }
            shape->color = color;
            shape->markColor = markColor;
            ShowFallen(*shape, shown->IsDead());
        }
    // The canvas is hidden at death and shown again at set-up; the world bars follow it.
    const Engine::Canvas* canvas = shown->characterCanvas.Get();
    const bool barsShown = canvas == nullptr || canvas->gameObject().activeInHierarchy();
    const CharacterHealthController* bars = healthController.Get();
    if (bars == nullptr) return;
    Mirror(bars->healthSlider, healthBar.Get(), barsShown);
    Mirror(bars->shieldSlider, shieldBar.Get(), barsShown);
    Mirror(bars->manaSlider, manaBar.Get(), barsShown);
    if (Engine::WorldBar* health = healthBar.Get())
        health->color = shown->IsFriend() ? bars->allyHealthColor : bars->enemyHealthColor;
    if (Engine::ShapeRenderer* marker = starMarker.Get()) {
        const int stars = bars->CurrentLevelBoundaryStarCount();
        const bool visible = barsShown && stars > 0;
        if (marker->gameObject().activeSelf() != visible) marker->gameObject().SetActive(visible);
        if (visible) {
            // Written only when the count changed: formatting and assigning it each frame cost a string.
            char digits[12];
            const auto written = std::to_chars(digits, digits + sizeof digits, stars);
            const std::string_view text(digits, static_cast<std::size_t>(written.ptr - digits));
            if (marker->mark != text) marker->mark.assign(text);
            const Engine::Camera* camera = Engine::Camera::main();
            Engine::Vector3 left = Engine::Vector3::Left();
            if (camera != nullptr) {
                const Engine::Quaternion turn = camera->transform().rotation();
                if (!cameraLeftKnown || !SameBits(turn, cameraTurn)) {
                    cameraLeftKnown = true;
                    cameraTurn = turn;
                    cameraLeft = (turn * Engine::Vector3::Right()) * -1.0f;
                }
                left = cameraLeft;
            }
            const Engine::Vector3 target = shown->transform().position() + starMarkerOffset + left * starMarkerSide;
            Engine::Transform& pose = marker->transform();
            const Engine::Matrix4x4 frame = pose.parent() != nullptr ? pose.parent()->localToWorldMatrix() : Engine::Matrix4x4{};
            const Engine::Vector3 local = pose.localPosition();
            if (!markerPlaced || !SameBits(target, markerTarget) || !SameBits(frame, markerFrame) ||
                !SameBits(local, markerLocal)) {
                pose.SetPosition(target);
                markerPlaced = true;
                markerTarget = target;
                markerFrame = frame;
                markerLocal = pose.localPosition();
            }
        }
    }
}

} // namespace Quellor::Game
