/*
 * Resolves the board's layers by name, registering a default number for a name that is not yet
 * known.
 */
#include "game/expedition/BoardLayers.h"

#include "engine/physics/LayerMask.h"

namespace Quellor::Game {

namespace {

int NamedLayer(const char* name, int fallback) {
    int layer = Engine::LayerMask::NameToLayer(name);
    // A name that already has a layer keeps it, so the result need not be 9 or 10.
    if (layer < 0) {
        Engine::LayerMask::SetLayerName(fallback, name);
        layer = fallback;
    }
    return layer;
}

} // namespace

int BoardLayers::Ground() { return NamedLayer(GroundLayerName, DefaultGroundLayer); }

int BoardLayers::Ingredient() { return NamedLayer(IngredientLayerName, DefaultIngredientLayer); }

} // namespace Quellor::Game
