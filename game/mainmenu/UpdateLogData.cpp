#include "game/mainmenu/UpdateLogData.h"

#include "engine/json/AssetReader.h"

namespace Quellor::Game {

void UpdateLogData::Load(Engine::AssetReader& reader, UpdateLogData& out) {
    out.newsItemDatas.clear();
    reader.Objects("newsItemDatas", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t) {
        NewsItemData item;
        entry.Required("title", item.title);
        entry.Required("description", item.description);
        entry.Required("date", item.date);
        entry.Optional("tag", item.tag);
        if (item.title.empty()) entry.Fail("title", "must not be empty");
        entry.OptionalObject("color", [&](Engine::AssetReader& color) {
            color.OptionalInRange("r", item.color.r, 0.0f, 1.0f);
            color.OptionalInRange("g", item.color.g, 0.0f, 1.0f);
            color.OptionalInRange("b", item.color.b, 0.0f, 1.0f);
            color.OptionalInRange("a", item.color.a, 0.0f, 1.0f);
        });
        out.newsItemDatas.push_back(std::move(item));
    });
}

} // namespace Quellor::Game
