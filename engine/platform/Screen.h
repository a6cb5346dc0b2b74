#pragma once
// The size and pixel density of the game's screen, as reported by the window host.
// Starts as a portrait phone (540x960 at 326 dpi) until the host says otherwise.
namespace Engine {

enum class ScreenOrientation { Portrait, Landscape };

class Screen {
public:
    // Width and height in pixels; always positive.
    static int Width();
    static int Height();
    // Both at once, for callers that need a consistent pair.
    static void GetSize(int& width, int& height);
    // Pixels per inch; always positive.
    static float Dpi();

    // Landscape only when wider than tall; a square screen counts as portrait.
    static ScreenOrientation Orientation();

    // Called by the window host. Non-positive sizes are ignored with a warning.
    static void SetSize(int width, int height);
    // Non-positive or non-finite values are ignored with a warning.
    static void SetDpi(float dpi);

    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;
    static constexpr float DefaultDpi = 326.0f;
};

} // namespace Engine
