#pragma once
// The ad backend of tests: the local backend, whose initialisation succeeds or fails only when
// the test says so, and whose loads and displays fail on command. Its events still arrive on the
// ad thread; Drain waits until they all have.
#include <string>

#include "engine/cloud/LocalAdService.h"

namespace Engine {

class ScriptedAdService : public LocalAdService {
public:
    explicit ScriptedAdService(const AdSettings& settings = {}) : LocalAdService(settings, false) {}

    void SucceedInitialization() { CompleteInitialization(true, "{mediation: scripted}"); }
    void FailInitialization(const std::string& error) { CompleteInitialization(false, error); }
    void SetLoadsFail(bool fail) { controls->failLoads = fail; }
    void SetShowsFail(bool fail) { controls->failShows = fail; }
    void SetVideoSeconds(float seconds) { controls->videoSeconds = seconds; }
    // Blocks until the ad thread has delivered everything reported so far.
    void Drain() { thread->Drain(); }
    bool IsAdThread() const { return thread->IsAdThread(); }
};

} // namespace Engine
