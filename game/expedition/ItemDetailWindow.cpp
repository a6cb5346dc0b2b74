/*
 * Computes the desktop inset from the current screen width at every show, 960 on a 1920-wide
 * screen, so a resize counts from the next show.
 */
#include "game/expedition/ItemDetailWindow.h"

#include "engine/platform/Screen.h"
#include "game/menu/DeviceInfo.h"

namespace Quellor::Game {

void ItemDetailWindow::Show() {
    Window::Show();
    if (Engine::RectTransform* frame = parentRect.Get())
        DeviceInfo::ResizeRectAccordingToDevice_Horizontal(
            *frame, static_cast<float>(Engine::Screen::Width()) * DesktopPaddingShare, DefaultPadding);
}

} // namespace Quellor::Game
