#pragma once
// A pressable control: a left click on it (pressed and released over it, with no drag taking
// over in between) calls onClick's listeners in order, when it is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& data) override;
};

} // namespace Engine
