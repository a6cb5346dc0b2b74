#pragma once
// The game's assets copied to a temporary folder and a database to load them, so one test can
// break one file without touching the others.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/json/Json.h"
#include "engine/platform/Paths.h"
#include "game/content/ConfigDatabase.h"
#include "tests/support/EngineFixture.h"

namespace TestSupport {

class ContentCopyFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::filesystem::copy(SourceDir() / "assets", assets.Path() / "assets", std::filesystem::copy_options::recursive);
        Engine::Paths::SetAssetsPath((assets.Path() / "assets").string());
    }
    void TearDown() override {
        Engine::Paths::SetAssetsPath("");
        EngineFixture::TearDown();
    }
    // Rewrites one asset of the copy.
    void Edit(const std::string& file, const std::function<void(Engine::Json&)>& change) {
        const auto path = assets.Path() / "assets" / file;
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Engine::Json json = *Engine::ParseJson(text);
        change(json);
        std::ofstream(path) << Engine::DumpJson(json, 2);
    }
    bool HasError(const std::string& text) const {
        for (const std::string& error : database.Errors())
            if (error.find(text) != std::string::npos) return true;
        return false;
    }

    TempDir assets;
    Quellor::Game::ConfigDatabase database;
};

} // namespace TestSupport
