#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIDrawWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/core/EngineContext.h"

namespace Engine {

namespace {
struct CurrentEventSystem {
    static constexpr ContextSlot Slot = ContextSlot::EventSystem;
    Handle<EventSystem> current;
};
Handle<EventSystem>& Current() { return EngineContext::Current().Get<CurrentEventSystem>().current; }
} // namespace

EventSystem* EventSystem::current() { return Current().Get(); }

void EventSystem::OnEnable() {
    if (EventSystem* other = Current().Get(); other != nullptr && other != this) {
        Log::Warning("More than one EventSystem; '" + gameObject().name + "' stays idle while '" + other->gameObject().name +
                     "' is enabled");
        return;
    }
    Current() = Handle<EventSystem>(this);
}

void EventSystem::OnDisable() {
    if (Current().Get() != this) return;
    for (auto& [id, data] : pointers) HandlePointerExitAndEnter(data, nullptr);
    pointers.clear();
    releasedTouches.clear();
    SetSelectedGameObject(nullptr);
    Current() = Handle<EventSystem>();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selecting) {
        Log::Error("Selection changed while a selection change was being sent; ignored");
        return;
    }
    if (go == selected.Get()) return;
    selecting = true;
    GameObject* old = selected.Get();
    selected = Handle<GameObject>(go);
    ExecuteEvents::Execute<IDeselectHandler>(old, "OnDeselect", [](IDeselectHandler& h) { h.OnDeselect(); });
    ExecuteEvents::Execute<ISelectHandler>(selected.Get(), "OnSelect", [](ISelectHandler& h) { h.OnSelect(); });
    selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    auto canvases = Canvas::RootCanvasesInDrawOrder();
    std::vector<UIDrawItem> items;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        items.clear();
        UIDrawWalk::CollectCanvas(**it, items, true);
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (!item->raycastable) continue;
            if (item->clipped && !item->clipRect.Contains(data.position)) continue;
            const RectTransform* rt = item->graphic->rectTransform();
            if (rt == nullptr || !RectTransformUtility::RectangleContainsScreenPoint(*rt, data.position)) continue;
            RaycastResult r;
            r.gameObject = Handle<GameObject>(&item->graphic->gameObject());
            r.screenPosition = data.position;
            r.sortingOrder = (*it)->sortingOrder;
            r.depth = item->depth;
            r.index = static_cast<int>(results.size());
            results.push_back(r);
        }
    }
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId == -1 && lastInputWasTouch) {
        return std::any_of(pointers.begin(), pointers.end(),
                           [](const auto& p) { return p.second.isTouch && p.second.pointerCurrentRaycast.isValid(); });
    }
    const PointerEventData* data = GetPointerData(pointerId);
    return data != nullptr && data->pointerCurrentRaycast.isValid();
}

bool EventSystem::IsEditingText() const {
    GameObject* go = selected.Get();
    if (go == nullptr) return false;
    for (auto& c : go->Components())
        if (auto* h = c->template As<ITextInputHandler>(); h != nullptr && c->isActiveAndEnabled() && h->WantsTextInput()) return true;
    return false;
}

void EventSystem::Process(const UIInputFrame& frame) {
    if (!isActiveAndEnabled() || Current().Get() != this) return;
    // No pointer and no edit: nothing to raycast or deliver, so nothing needs laying out here;
    // the canvases lay themselves out at the end of the frame.
    if (frame.pointers.empty() && frame.edits.empty() && releasedTouches.empty()) return;
    Canvas::ForceUpdateCanvases();
    for (int id : releasedTouches) pointers.erase(id);
    releasedTouches.clear();
    for (const PointerSample& s : frame.pointers) ProcessPointer(s);

    for (const UIEditEvent& e : frame.edits) {
        if (e.isKey)
            ExecuteEvents::Execute<ITextInputHandler>(selected.Get(), "OnEditKey", [&](ITextInputHandler& h) { h.OnEditKey(e.key); });
        else if (!e.text.empty())
            ExecuteEvents::Execute<ITextInputHandler>(selected.Get(), "OnTextInput", [&](ITextInputHandler& h) { h.OnTextInput(e.text); });
    }
}

void EventSystem::ProcessPointer(const PointerSample& s) {
    auto [it, created] = pointers.try_emplace(s.pointerId);
    PointerEventData& d = it->second;
    d.pointerId = s.pointerId;
    d.button = s.button;
    d.isTouch = s.isTouch;
    d.delta = created || (s.isTouch && s.pressedThisFrame) ? Vector2::Zero() : s.position - d.position;
    d.position = s.position;
    d.scrollDelta = s.scrollDelta;
    d.used = false;
    if (s.isTouch || s.pressedThisFrame || s.held) lastInputWasTouch = s.isTouch;

    std::vector<RaycastResult> hits;
    RaycastAll(d, hits);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* current = d.pointerCurrentRaycast.gameObject.Get();

    if (!s.isTouch || s.held || s.pressedThisFrame) HandlePointerExitAndEnter(d, current);
    if (s.pressedThisFrame) ProcessPress(d, current);
    ProcessDrag(d);
    if (s.releasedThisFrame) {
        if (s.canceled) d.eligibleForClick = false;
        ProcessRelease(d, current);
        if (s.isTouch) {
            HandlePointerExitAndEnter(d, nullptr);
            releasedTouches.push_back(s.pointerId);
        }
    }
    if (d.scrollDelta.SqrMagnitude() > 0.0f)
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(current, "OnScroll", [&](IScrollHandler& h) { h.OnScroll(d); });
}

void EventSystem::DeselectIfSelectionChanged(GameObject* current) {
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
    if (handler != selected.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::ProcessPress(PointerEventData& d, GameObject* current) {
    d.eligibleForClick = true;
    d.delta = Vector2::Zero();
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    DeselectIfSelectionChanged(current);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, "OnPointerDown",
                                                                               [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    float now = Time::unscaledTime();
    if (pressed != nullptr && d.lastPress.Get() == pressed && now - d.clickTime < multiClickTime) ++d.clickCount;
    else d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = Handle<GameObject>(pressed);
    d.rawPointerPress = Handle<GameObject>(current);
    d.pointerDrag = Handle<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(current));
    if (GameObject* drag = d.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, "OnInitializePotentialDrag", [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::ProcessRelease(PointerEventData& d, GameObject* current) {
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    GameObject* press = d.pointerPress.Get();
    if (press != nullptr && press == upHandler && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    d.eligibleForClick = false;
    d.lastPress = d.pointerPress;
    d.pointerPress = Handle<GameObject>();
    d.rawPointerPress = Handle<GameObject>();
    if (GameObject* drag = d.pointerDrag.Get(); drag != nullptr && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerDrag = Handle<GameObject>();
}

void EventSystem::ProcessDrag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.Get();
    if (drag == nullptr || !d.IsPointerMoving()) return;
    if (!d.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        if (d.useDragThreshold && (d.pressPosition - d.position).SqrMagnitude() < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    // The drag takes the pointer over: the pressed object gets its up, and no click follows.
    if (GameObject* press = d.pointerPress.Get(); press != nullptr && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = Handle<GameObject>();
        d.rawPointerPress = Handle<GameObject>();
    }
    if (GameObject* target = d.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(target, "OnDrag", [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& d, GameObject* newEnter) {
    if (newEnter == nullptr || !d.pointerEnter) {
        auto hovered = d.hovered;
        d.hovered.clear();
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
            ExecuteEvents::Execute<IPointerExitHandler>(it->Get(), "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
        if (newEnter == nullptr) {
            d.pointerEnter = Handle<GameObject>();
            return;
        }
    }
    if (d.pointerEnter.Get() == newEnter) return;

    // Objects above both the old and the new target stay entered.
    GameObject* common = nullptr;
    if (GameObject* old = d.pointerEnter.Get()) {
        for (Transform* t = &old->transform(); t != nullptr && common == nullptr; t = t->parent())
            if (newEnter->transform().IsChildOf(*t)) common = &t->gameObject();
        for (Transform* t = &old->transform(); t != nullptr && &t->gameObject() != common; t = t->parent()) {
            GameObject* go = &t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(go, "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
            d.hovered.erase(std::remove(d.hovered.begin(), d.hovered.end(), Handle<GameObject>(go)), d.hovered.end());
        }
    }
    d.pointerEnter = Handle<GameObject>(newEnter);
    std::vector<GameObject*> entering;
    for (Transform* t = &newEnter->transform(); t != nullptr && &t->gameObject() != common; t = t->parent())
        entering.push_back(&t->gameObject());
    for (GameObject* go : entering) {
        ExecuteEvents::Execute<IPointerEnterHandler>(go, "OnPointerEnter", [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
        d.hovered.emplace_back(go);
    }
}

} // namespace Engine
