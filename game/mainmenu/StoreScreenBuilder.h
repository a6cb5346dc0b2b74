#pragma once
// Builds the store screen in code: the daily deals panel, then the chest, gold and gem sections
// in one vertical scroll view, and the templates it uses (the store cards, the feedback popup and
// the confirmation window "purchase_window"). Any scene with a StoreSystem can show it; the menu
// scene calls BuildStoreScreen under its screens' parent.
namespace Engine {
class Transform;
}

namespace Quellor::Game {

class StoreController;

class StoreScreenBuilder {
public:
    static constexpr const char* StoreCardTemplate = "StoreCard";
    static constexpr const char* CharacterStoreCardTemplate = "CharacterStoreCard";
    static constexpr const char* FeedbackPopUpTemplate = "FeedbackPopUp";
    static constexpr const char* PurchaseWindowTemplate = "PurchaseWindow";
    static constexpr float CardWidth = 160.0f;
    static constexpr float CardHeight = 212.0f;

    // Registers the templates once per application; before the window service first opens one.
    static void RegisterTemplates();
};

// The store screen, stretched over `parent`, with its daily deals panel, and the scene's
// StoreSystem and DailyDealsManager on a root object of their own.
StoreController& BuildStoreScreen(Engine::Transform& parent);

} // namespace Quellor::Game
