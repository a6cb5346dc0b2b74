// Shared entry point of every test executable: quiet engine log unless asked for.
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (std::getenv("QUELLOR_TEST_LOG") == nullptr) Engine::Log::SetStderrEnabled(false);
    return RUN_ALL_TESTS();
}
