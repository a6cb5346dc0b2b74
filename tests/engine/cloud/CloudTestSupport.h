#pragma once
// Helpers of the player-store tests: waiting for a store request on the virtual clock, and
// fresh guest accounts.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/cloud/GuestAccount.h"
#include "engine/cloud/SecureRandom.h"
#include "tests/support/EngineFixture.h"

namespace CloudTestSupport {

inline Engine::GuestAccount NewAccount() {
    return {Engine::SecureRandom::AlphaNumeric(28), Engine::SecureRandom::AlphaNumeric(43)};
}

class CloudFixture : public TestSupport::EngineFixture {
protected:
    // Requests finish on the wall clock, frames on the virtual one: give them real time.
    template <class T>
    T Await(Engine::Task<T> task) {
        for (int i = 0; i < 30000 && !task.IsCompleted(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            StepFrames(1);
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
};

} // namespace CloudTestSupport
