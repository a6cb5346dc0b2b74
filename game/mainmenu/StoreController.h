#pragma once
// The menu's store screen: the daily deals, then the chests, gold packs and gem packs, each a
// grid of store cards inside one vertical scroll view. Other parts of the menu jump to a section
// (DisplayProducts), which rebuilds the cards and scrolls the section into view. Works in any
// scene that has a StoreSystem; the menu scene wires the back action to its main screen.
#include <functional>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/tasks/Task.h"
#include "game/mainmenu/BaseScreen.h"
#include "game/mainmenu/StoreData.h"

namespace Engine {
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace Quellor::Game {

class StoreCard;

class StoreController : public BaseScreen {
public:
    // Set by the screen builder.
    Engine::Handle<Engine::ScrollRect> scrollRect;
    Engine::Handle<Engine::RectTransform> safeArea;
    Engine::Handle<Engine::RectTransform> chestsParent;
    Engine::Handle<Engine::RectTransform> goldsParent;
    Engine::Handle<Engine::RectTransform> gemsParent;
    // What the back button does; the menu scene switches to its main screen.
    std::function<void()> backAction;

    Engine::RectTransform* SafeArea() const { return safeArea.Get(); }
    const std::vector<Engine::Handle<StoreCard>>& DisplayingCards() const { return displayingCards; }

    // Rebuilds the three sections; a type without a configuration or products ends the build there.
    Engine::Task<void> DisplayCards();
    void SpawnStoreCard(const std::vector<const StoreData*>& storeDatas, const Engine::PrefabRef& cardTemplate,
                        Engine::RectTransform& grid);
    void ClearCards();
    void ShakeCards(StoreProductType productType);
    // Rebuild, then scroll to the product type's section; nothing more (and no onComplete) for Character.
    Engine::Task<void> DisplayProducts(StoreProductType productType, std::function<void()> onComplete);
    void CenterOnTarget(Engine::RectTransform& target, std::function<void()> onComplete);
    void OnBackButtonClicked();

    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Handle<StoreCard>> displayingCards;
};

} // namespace Quellor::Game
