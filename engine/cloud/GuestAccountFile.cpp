#include "engine/cloud/GuestAccountFile.h"

#include <stdexcept>

#include "engine/cloud/PlayerAccountRules.h"
#include "engine/cloud/SecureRandom.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Engine {

namespace {

constexpr std::size_t SecretLength = 43; // about 256 bits of [A-Za-z0-9]

} // namespace

std::string GuestAccountFile::DefaultPath() { return Paths::Combine(Paths::PersistentDataPath(), FileName); }

std::optional<GuestAccountFile::Contents> GuestAccountFile::Load(std::string* problem) const {
    if (problem) problem->clear();
    const FileReadResult read = Files::ReadAllBytes(path);
    if (read.status == FileStatus::NotFound) return std::nullopt;
    auto fail = [&](const std::string& why) -> std::optional<Contents> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    if (!read.Ok()) return fail(read.error);
    const auto json = ParseJson(read.data);
    if (!json || !json->is_object()) return fail("not a JSON object");
    const auto userId = json->find("userId");
    const auto secret = json->find("secret");
    const auto registered = json->find("registered");
    if (userId == json->end() || !userId->is_string() || secret == json->end() || !secret->is_string())
        return fail("userId or secret missing");
    Contents contents;
    contents.account = {userId->get<std::string>(), secret->get<std::string>()};
    contents.registered = registered != json->end() && registered->is_boolean() && registered->get<bool>();
    if (!PlayerAccountRules::IsValidAccount(contents.account)) return fail("not a valid guest account");
    return contents;
}

void GuestAccountFile::Save(const Contents& contents) const {
    Json json = Json::object();
    json["userId"] = contents.account.userId;
    json["secret"] = contents.account.secret;
    json["registered"] = contents.registered;
    std::string error;
    if (!Files::WriteAllBytesAtomic(path, DumpJson(json), 0600, &error))
        throw std::runtime_error("cannot keep the guest account: " + error);
}

GuestAccountFile::Contents GuestAccountFile::LoadOrCreate() const {
    std::string problem;
    if (auto kept = Load(&problem)) return *kept;
    if (!problem.empty()) {
        const std::string aside = path + ".bad";
        Log::Warning("The guest account file " + path + " is unreadable (" + problem + "); it is kept as " + aside +
                     " and a new account is made");
        std::string error;
        if (!Files::Rename(path, aside, &error)) throw std::runtime_error("cannot move " + path + " aside: " + error);
    }
    Contents made;
    made.account = {SecureRandom::AlphaNumeric(PlayerAccountRules::UserIdLength), SecureRandom::AlphaNumeric(SecretLength)};
    Save(made);
    return made;
}

} // namespace Engine
