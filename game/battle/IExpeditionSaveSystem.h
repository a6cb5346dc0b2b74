#pragma once
// The running expedition's save as the board sees it: every change of the run (a hero bought,
// merged, sold or moved) asks for a save, and the save writes once the burst of changes is over.
// The run save provides it through Engine::ProviderSlot<IExpeditionSaveSystem>.
#include "engine/core/ProviderSlot.h"

namespace Quellor::Game {

class ExpeditionEntity;
class ExpeditionHistoryEntity;

class IExpeditionSaveSystem {
public:
    virtual ~IExpeditionSaveSystem() = default;
    // A saved run with at least one hero that is not marked completed.
    virtual bool HasExpeditionData() const = 0;
    // A save request: cheap, safe from any handler; the snapshot is written later.
    virtual void SaveExpeditionData() = 0;
    virtual void LoadExpeditionData() = 0;
    virtual void ResetExpeditionData() = 0;
    // The live entities of the save service, or null before they are registered.
    virtual ExpeditionEntity* GetExpeditionData() const = 0;
    virtual ExpeditionHistoryEntity* GetExpeditionHistoryData() const = 0;

    // The scene's run save, or null (then changes are not saved).
    static IExpeditionSaveSystem* Current() { return Engine::ProviderSlot<IExpeditionSaveSystem>::Get(); }
    // Asks the scene's run save, when there is one.
    static void Request() {
        if (IExpeditionSaveSystem* save = Current()) save->SaveExpeditionData();
    }
};

} // namespace Quellor::Game
