#pragma once
// The root of a UI tree. A root canvas covers the screen: its rectangle is the screen size
// divided by the scale factor, and its world units are screen pixels (lower-left origin, y up)
// in both render modes. A canvas inside another canvas is an ordinary rectangle of it.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/ICanvasCamera.h"

namespace Engine {

class CanvasScaler;
class RectTransform;
class Transform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Canvases are drawn in increasing order, overlay ones over camera ones; ties keep
    // hierarchy order.
    int sortingOrder = 0;
    // Distance of a camera canvas in front of its camera, for the renderer.
    float planeDistance = 100.0f;

    // The camera of a ScreenSpaceCamera canvas; `owner` (the camera's object) makes the hook
    // read null once it is destroyed. Without a camera the canvas behaves as an overlay.
    void SetWorldCamera(const ICanvasCamera* camera, const Object* owner = nullptr);
    // A camera component that is its own hook.
    template <class T>
        requires(std::is_base_of_v<Object, T> && std::is_base_of_v<ICanvasCamera, T>)
    void SetWorldCamera(const T& cameraComponent) {
        SetWorldCamera(&cameraComponent, &cameraComponent);
    }
    const ICanvasCamera* worldCamera() const;

    // Set by a CanvasScaler on the same object when there is one.
    float scaleFactor() const;
    void SetScaleFactor(float value);

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    RectTransform* rectTransform() const;

    // Fits the root canvases to the screen and runs pending layout; the event system and the
    // draw walk call it first.
    static void ForceUpdateCanvases();
    // Enabled root canvases, back to front; valid until the next call.
    static const std::vector<Canvas*>& RootCanvasesInDrawOrder();

    // Fits this root canvas's rectangle to the screen now.
    void SyncToScreen();

    void OnEnable() override;
    void OnDisable() override;
    // Keeps a root canvas fitted and laid out at the end of every frame, renderer or not.
    void LateUpdate() override;

private:
    // The first canvas of each object above this one, nearest first; found again only when the
    // hierarchy changed.
    const std::vector<Handle<Canvas>>& ParentCanvases() const;
    // The object's CanvasScaler (null when none); found again only when one is added or destroyed.
    const CanvasScaler* Scaler() const;
    // SyncToScreen once this is known to be a root canvas with this rectangle.
    void FitToScreen(RectTransform* rt);

    mutable std::vector<Handle<Canvas>> parentCanvases;
    mutable std::uint64_t parentsVersion = 0;
    mutable std::uint64_t canvasSetVersion = 0;
    mutable Handle<CanvasScaler> scaler;
    mutable std::uint64_t scalerSetVersion = 0;
    mutable bool scalerFound = false;
    float ownScaleFactor = 1.0f;
    // What the last SyncToScreen saw and left: while all of it holds, another sync changes nothing.
    struct SyncedState {
        const RectTransform* rect = nullptr;
        const Transform* parent = nullptr;
        std::uint64_t rectVersion = 0;
        int width = 0, height = 0;
        float scale = 0.0f;
        Vector3 localPosition;
    };
    SyncedState synced;
    bool hasSynced = false;
    const ICanvasCamera* camera = nullptr;
    Handle<Object> cameraOwner;
    bool cameraHasOwner = false;
};

} // namespace Engine
