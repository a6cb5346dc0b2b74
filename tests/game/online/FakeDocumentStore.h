#pragma once
// An in-memory player store that answers a frame later, as a real one answers from its worker,
// and fails every request while `offline` is set.
#include <algorithm>
#include <map>
#include <string>

#include "engine/cloud/IDocumentStore.h"
#include "engine/cloud/PlayerAccountRules.h"
#include "engine/tasks/Awaitables.h"

namespace OnlineTests {

class FakeDocumentStore : public Engine::IDocumentStore {
public:
    bool offline = false;
    int writes = 0;
    std::map<std::string, Engine::Json> users; // id -> fields

    Engine::Task<Engine::StoreResult> RegisterPlayer(Engine::GuestAccount) override {
        co_await Engine::NextFrame();
        co_return Status();
    }
    Engine::Task<Engine::StoreResult> MergeWrite(Engine::GuestAccount writer, std::string, std::string id,
                                                 Engine::Json fields) override {
        co_await Engine::NextFrame();
        Engine::StoreResult result = Status();
        if (!result.Ok()) co_return result;
        if (writer.userId != id) co_return Engine::StoreResult{Engine::StoreStatus::Refused, "not the writer's document"};
        Engine::Json& doc = users[id];
        if (!doc.is_object()) doc = Engine::Json::object();
        for (auto it = fields.begin(); it != fields.end(); ++it) doc[it.key()] = it.value();
        ++writes;
        co_return result;
    }
    Engine::Task<Engine::DocumentReadResult> Read(std::string, std::string id) override {
        co_await Engine::NextFrame();
        Engine::DocumentReadResult result;
        if (offline) {
            result.error = "store offline";
            co_return result;
        }
        const auto it = users.find(id);
        result.status = it == users.end() ? Engine::StoreStatus::NotFound : Engine::StoreStatus::Ok;
        if (it != users.end()) result.document = {id, it->second};
        co_return result;
    }
    Engine::Task<Engine::DocumentQueryResult> QueryRange(std::string, std::string field, std::int64_t minValue,
                                                         std::int64_t maxValue, int limit) override {
        co_await Engine::NextFrame();
        Engine::DocumentQueryResult result;
        if (offline) {
            result.error = "store offline";
            co_return result;
        }
        result.status = Engine::StoreStatus::Ok;
        for (const auto& [id, fields] : users) {
            const auto value = fields.contains(field) ? Engine::PlayerAccountRules::IndexedInteger(fields[field])
                                                      : std::optional<std::int64_t>();
            if (value && *value >= minValue && *value <= maxValue) result.documents.push_back({id, fields});
        }
        std::stable_sort(result.documents.begin(), result.documents.end(), [&](const auto& a, const auto& b) {
            return a.fields[field].template get<std::int64_t>() > b.fields[field].template get<std::int64_t>();
        });
        if (static_cast<int>(result.documents.size()) > limit) result.documents.resize(limit);
        co_return result;
    }

private:
    Engine::StoreResult Status() const {
        return offline ? Engine::StoreResult{Engine::StoreStatus::Failed, "store offline"}
                       : Engine::StoreResult{Engine::StoreStatus::Ok, {}};
    }
};

} // namespace OnlineTests
