#include "game/tutorials/GameTutorialAssets.h"

#include <exception>
#include <set>

#include "engine/core/Log.h"
#include "engine/json/AssetReader.h"
#include "engine/platform/AssetFiles.h"
#include "game/tutorials/IngredientCollectTutorial.h"
#include "game/tutorials/ItemTutorial.h"
#include "game/tutorials/MergeCharacterTutorial.h"
#include "game/tutorials/WelcomeTutorial.h"

namespace Quellor::Game {

namespace {

using Pages = std::vector<TutorialDialog::DialogData>;

void ReadPages(Engine::AssetReader& reader, const char* name, Pages& out) {
    reader.Objects(name, Engine::ListRule::NonEmpty, [&out](Engine::AssetReader& page, std::size_t) {
        TutorialDialog::DialogData data;
        page.Required("text", data.dialogtext);
        // Every page needs an answer: a page without one would never move on.
        page.Required("answers", data.answers, Engine::ListRule::NonEmpty);
        page.Finish();
        out.push_back(std::move(data));
    });
}

template <class T>
void ReadCommon(Engine::AssetReader& reader, T& tutorial) {
    reader.Required("id", tutorial.TutorialId);
    reader.Required("index", tutorial.TutorialIndex);
    reader.Required("character", tutorial.dialogCharacter);
}

std::shared_ptr<const BaseGameTutorial> ReadTutorial(Engine::AssetReader& reader) {
    std::string kind;
    reader.Required("kind", kind);
    if (kind == "welcome") {
        auto tutorial = std::make_shared<WelcomeTutorial>();
        ReadCommon(reader, *tutorial);
        ReadPages(reader, "welcomeDialog", tutorial->welcomeDialog);
        ReadPages(reader, "firstPurchaseDialog", tutorial->firstPurchaseDialog);
        reader.Finish();
        return tutorial;
    }
    if (kind == "merge") {
        auto tutorial = std::make_shared<MergeCharacterTutorial>();
        ReadCommon(reader, *tutorial);
        ReadPages(reader, "mergeDialog", tutorial->mergeDialog);
        reader.Finish();
        return tutorial;
    }
    if (kind == "item") {
        auto tutorial = std::make_shared<ItemTutorial>();
        ReadCommon(reader, *tutorial);
        ReadPages(reader, "itemDialog", tutorial->itemDialog);
        reader.Finish();
        return tutorial;
    }
    if (kind == "ingredient") {
        auto tutorial = std::make_shared<IngredientCollectTutorial>();
        ReadCommon(reader, *tutorial);
        ReadPages(reader, "dialog", tutorial->dialog);
        reader.Finish();
        return tutorial;
    }
    reader.Fail("kind", "unknown tutorial kind '" + kind + "' (welcome, merge, item or ingredient)");
}

} // namespace

std::vector<std::shared_ptr<const BaseGameTutorial>> GameTutorialAssets::Load(Engine::AssetReader& reader) {
    std::vector<std::shared_ptr<const BaseGameTutorial>> tutorials;
    std::set<std::string> ids;
    reader.Objects("tutorials", Engine::ListRule::AllowEmpty, [&](Engine::AssetReader& entry, std::size_t index) {
        std::shared_ptr<const BaseGameTutorial> tutorial = ReadTutorial(entry);
        if (tutorial->TutorialId.empty()) reader.FailAt("tutorials", index, "a tutorial needs an id");
        // The id is what the save remembers: a repeated one would hide the second tutorial for good.
        if (!ids.insert(tutorial->TutorialId).second)
            reader.FailAt("tutorials", index, "tutorial id '" + tutorial->TutorialId + "' is used twice");
        tutorials.push_back(std::move(tutorial));
    });
    reader.Finish();
    return tutorials;
}

std::vector<std::shared_ptr<const BaseGameTutorial>> GameTutorialAssets::LoadAsset(const std::string& asset) {
    try {
        Engine::Json document = Engine::AssetFiles::ReadJson(asset);
        Engine::AssetReader reader(document, asset);
        return Load(reader);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Tutorial asset refused, the battle runs without in-run tutorials: ") + error.what());
    }
    return {};
}

} // namespace Quellor::Game
