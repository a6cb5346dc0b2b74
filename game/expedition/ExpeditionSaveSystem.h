#pragma once
// Keeps the running expedition in "expedition_entity" and the finished runs in
// "expedition_history_entity". Every change of the run only asks for a save; the snapshot is
// taken and written once 0.3 s of game time have passed since the last request, so a burst of
// changes costs one write. A request never lapses while a write is in flight or in the frame of
// a write: it leaves a dirty mark, and the newest snapshot is written after it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SingletonComponent.h"
#include "game/battle/IExpeditionSaveSystem.h"
#include "game/expedition/ExpeditionEntity.h"
#include "game/expedition/ExpeditionHistoryEntity.h"

namespace Quellor::Game {

class ExpeditionSaveSystem : public Engine::SingletonComponent<ExpeditionSaveSystem, Engine::SingletonSetIn::Start>,
                             public IExpeditionSaveSystem {
public:
    static constexpr float SaveDelay = 0.3f;

    // Seconds of scaled game time of the last request and of the last snapshot.
    float saveRequestTime = 0.0f;
    float lastSaveTime = 0.0f;

    bool HasExpeditionData() const override;
    void SaveExpeditionData() override;
    void LoadExpeditionData() override;
    void ResetExpeditionData() override;
    ExpeditionEntity* GetExpeditionData() const override { return expedition.get(); }
    ExpeditionHistoryEntity* GetExpeditionHistoryData() const override { return history.get(); }
    // A request is waiting for its snapshot.
    bool IsSavePending() const { return dirty; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Fills the live entity from the battle scene and starts its write; false when the run is
    // gone or over (the request then lapses).
    bool _SaveExpeditionData();

    std::shared_ptr<ExpeditionEntity> expedition;
    std::shared_ptr<ExpeditionHistoryEntity> history;
    bool dirty = false;
};

} // namespace Quellor::Game
