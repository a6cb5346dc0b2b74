#pragma once
// The running expedition's save, as far as the run's pieces ask for it to be written (gold,
// power-ups, heroes). The run save provides it through ProviderSlot<IRunSave>.
#include "game/battle/ProviderSlot.h"

namespace Quellor::Game {

class IRunSave {
public:
    virtual ~IRunSave() = default;
    // A save request: the save writes a while after the last request.
    virtual void SaveExpeditionData() = 0;

    // The scene's run save, or null (then nothing is written).
    static IRunSave* Current() { return ProviderSlot<IRunSave>::Get(); }
    // Asks the scene's run save, when there is one.
    static void Request() {
        if (IRunSave* save = Current()) save->SaveExpeditionData();
    }
};

} // namespace Quellor::Game
