#pragma once
// The battle scene's shop phase: the shop panel with its gold, the run's item inventory bar, its
// offer cards and buttons, the item-shop backdrop, and the templates they copy.
namespace Engine {
class Transform;
}

namespace Quellor::Game {

class ShopPhaseBuilder {
public:
    static constexpr const char* CharacterCardTemplate = "character_shop_card";
    static constexpr const char* ItemCardTemplate = "item_shop_card";
    static constexpr const char* DroppingIconTemplate = "item_shop_dropping_icon";
    static constexpr const char* PurchaseParticleTemplate = "character_purchase_particle";
    static constexpr float PanelHeight = 336.0f;
    static constexpr float InventoryHeight = 60.0f;

    // Builds everything under the scene's canvas; the roster gets its purchase particle.
    static void Build(Engine::Transform& canvas);
};

} // namespace Quellor::Game
