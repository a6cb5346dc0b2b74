#pragma once
// Turns pointer input into UI events: raycasts every pointer against the canvases, and sends
// enter/exit, down/up/click, drag (after the pointer moves `pixelDragThreshold` pixels from
// where it went down) and scroll to the components that handle them. A drag taking over a press
// cancels its click. One per application; the input module feeds it every frame.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIInputFrame.h"

namespace Engine {

class EventSystem : public Component {
public:
    // The enabled event system, or null.
    static EventSystem* current();

    int pixelDragThreshold = 10;
    // Presses on the same object closer than this count up clickCount.
    float multiClickTime = 0.3f;

    GameObject* currentSelectedGameObject() const { return selected.Get(); }
    // Sends OnDeselect to the old selection and OnSelect to the new one; null clears it.
    void SetSelectedGameObject(GameObject* go);

    // Every raycast-target graphic under data.position that can take the ray, front-most first:
    // higher canvases first (overlay ones over camera ones), then later-drawn graphics. Graphics
    // under a CanvasGroup that does not block raycasts, or clipped away by a mask, are left out.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    // Whether the pointer's latest raycast (this frame's, also in the frame a finger lifts) hit
    // the UI. -1 asks about the mouse, or about any finger when the last input came from touch.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The pointer's data from this frame; null when the pointer is not known.
    const PointerEventData* GetPointerData(int pointerId) const;
    // True while the selected object wants typed text (the platform may show a keyboard).
    bool IsEditingText() const;

    // Called by the input module at the input stage.
    void Process(const UIInputFrame& frame);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPointer(const PointerSample& sample);
    void ProcessPress(PointerEventData& data, GameObject* current);
    void ProcessRelease(PointerEventData& data, GameObject* current);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* current);

    std::map<int, PointerEventData> pointers;
    std::vector<int> releasedTouches; // forgotten at the start of the next frame
    Handle<GameObject> selected;
    bool selecting = false;
    bool lastInputWasTouch = false;
};

} // namespace Engine
