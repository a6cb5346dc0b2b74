#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawWalk.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

struct FixedCamera : ICanvasCamera {
    Vector3 WorldToScreenPoint(Vector3 p) const override { return p; }
};

// Three overlay canvases and a camera canvas over a 400x800 screen:
//   world  (order -1): "world", full screen
//   main   (order 0):  "back" full screen; "panel" > "button" 100x100 at the centre >
//                      "label" (no raycast) and "icon" 20x20; "viewport" (clips) > "item"
//   popup  (order 1):  "popup" 100x100, 200 above the centre
//   camera (order 100, camera mode): "behind", full screen
class RaycastTest : public UITest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        eventSystem = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
        camCanvas = &MakeCanvas("camera", 100);
        camCanvas->renderMode = RenderMode::ScreenSpaceCamera;
        camCanvas->SetWorldCamera(&camera);
        Full("behind", *camCanvas);
        world = &MakeCanvas("world", -1);
        Full("world", *world);
        main = &MakeCanvas("main", 0);
        Full("back", *main);
        panel = &MakeRect("panel", main->transform(), {400, 800});
        button = &Image(MakeRect("button", *panel, {100, 100}));
        label = &MakeRect("label", button->transform(), {100, 100}).gameObject().AddComponent<Text>();
        label->raycastTarget = false;
        icon = &Image(MakeRect("icon", button->transform(), {20, 20}));
        auto& viewport = MakeRect("viewport", main->transform(), {100, 100}, {0, -200});
        viewport.gameObject().AddComponent<RectMask2D>();
        item = &Image(MakeRect("item", viewport, {100, 100}, {0, 60}));
        popupCanvas = &MakeCanvas("popupCanvas", 1);
        popup = &Image(MakeRect("popup", popupCanvas->transform(), {100, 100}, {0, 200}));
    }

    static Engine::Image& Image(RectTransform& rt) { return rt.gameObject().AddComponent<Engine::Image>(); }
    void Full(const std::string& name, Canvas& canvas) {
        auto& rt = MakeRect(name, canvas.transform(), {0, 0});
        rt.SetAnchors({0, 0}, {1, 1});
        Image(rt);
    }
    std::vector<std::string> Hits(Vector2 at) {
        Canvas::ForceUpdateCanvases();
        PointerEventData data;
        data.position = at;
        std::vector<RaycastResult> results;
        eventSystem->RaycastAll(data, results);
        std::vector<std::string> names;
        for (auto& r : results) names.push_back(r.gameObject->name);
        return names;
    }

    FixedCamera camera;
    EventSystem* eventSystem = nullptr;
    Canvas *camCanvas = nullptr, *world = nullptr, *main = nullptr, *popupCanvas = nullptr;
    RectTransform* panel = nullptr;
    Engine::Image *button = nullptr, *icon = nullptr, *item = nullptr, *popup = nullptr;
    Text* label = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(RaycastTest, FrontToBackBySortingOrderThenHierarchy) {
    EXPECT_EQ(Hits({200, 400}), (Names{"icon", "button", "back", "world", "behind"}));
    EXPECT_EQ(Hits({160, 400}), (Names{"button", "back", "world", "behind"})) << "label takes no raycasts";
    EXPECT_EQ(Hits({200, 600}), (Names{"popup", "back", "world", "behind"}));
    popupCanvas->sortingOrder = -2;
    EXPECT_EQ(Hits({200, 600}), (Names{"back", "world", "popup", "behind"}));
    // The sibling drawn later is in front.
    icon->transform().SetAsFirstSibling();
    label->transform().SetAsLastSibling();
    EXPECT_EQ(Hits({200, 400})[0], "icon");
    button->transform().SetAsLastSibling();
    EXPECT_EQ(Hits({200, 400}), (Names{"icon", "button", "back", "world", "behind"}));
}

TEST_F(RaycastTest, GroupsMasksAndInactiveObjectsStopRays) {
    auto& group = panel->gameObject().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(Hits({200, 400}), (Names{"back", "world", "behind"}));
    auto& own = icon->gameObject().AddComponent<CanvasGroup>();
    own.ignoreParentGroups = true;
    EXPECT_EQ(Hits({200, 400}), (Names{"icon", "back", "world", "behind"}));
    group.SetEnabled(false);
    EXPECT_EQ(Hits({200, 400}), (Names{"icon", "button", "back", "world", "behind"}));

    button->SetEnabled(false);
    icon->gameObject().SetActive(false);
    EXPECT_EQ(Hits({200, 400}), (Names{"back", "world", "behind"}));

    // The item reaches 60 above the viewport's top; only its part inside the viewport counts.
    EXPECT_EQ(Hits({200, 230}), (Names{"item", "back", "world", "behind"}));
    EXPECT_EQ(Hits({200, 290}), (Names{"back", "world", "behind"}));

    main->SetEnabled(false);
    EXPECT_EQ(Hits({200, 400}), (Names{"world", "behind"}));
}

TEST_F(RaycastTest, DrawWalkGivesOrderAlphaAndClipping) {
    auto& group = panel->gameObject().AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    auto& inner = button->gameObject().AddComponent<CanvasGroup>();
    inner.alpha = 0.5f;
    icon->gameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
    button->SetColor({1, 0, 0, 0.8f});
    // A mask that hides its own graphic, and an item scrolled out of the viewport.
    auto& masked = MakeRect("masked", main->transform(), {50, 50});
    Image(masked);
    masked.gameObject().AddComponent<Mask>().showMaskGraphic = false;
    auto& gone = Image(MakeRect("gone", item->transform().parent()->transform(), {10, 10}, {0, 300}));
    (void)gone;

    auto items = UIDrawWalk::Collect();
    std::vector<std::string> order;
    for (auto& i : items) order.push_back(i.graphic->gameObject().name);
    EXPECT_EQ(order, (Names{"behind", "world", "back", "button", "label", "icon", "item", "popup"}));

    auto find = [&](const std::string& name) -> const UIDrawItem& {
        for (auto& i : items)
            if (i.graphic->gameObject().name == name) return i;
        throw std::runtime_error(name);
    };
    EXPECT_NEAR(find("button").color.a, 0.8f * 0.25f, 1e-5f);
    EXPECT_NEAR(find("label").groupAlpha, 0.25f, 1e-5f);
    EXPECT_EQ(find("label").kind, UIDrawKind::Text);
    EXPECT_NEAR(find("icon").groupAlpha, 1.0f, 1e-5f);
    EXPECT_FALSE(find("icon").clipped);
    const UIDrawItem& it = find("item");
    EXPECT_TRUE(it.clipped);
    UITest::ExpectRect(it.clipRect, {150, 150, 100, 100});
    UITest::ExpectRect(it.screenRect, {150, 210, 100, 100});

    // A nested canvas that is switched off hides its subtree.
    auto& sub = button->gameObject().AddComponent<Canvas>();
    sub.SetEnabled(false);
    order.clear();
    for (auto& i : UIDrawWalk::Collect()) order.push_back(i.graphic->gameObject().name);
    EXPECT_EQ(order, (Names{"behind", "world", "back", "item", "popup"}));
}

} // namespace
