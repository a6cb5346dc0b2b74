#pragma once
// The engine's JSON document type and its text form. nlohmann's ordered_json keeps object members in
// the order they were written, which save texts depend on. Neither function lets an exception out.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

using Json = nlohmann::ordered_json;

// nullopt on malformed text; `error`, when given, receives the parser's message.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// Compact text with no spaces ({"a":1,"b":[true]}), or indented when indent >= 0. Bad UTF-8 inside
// strings comes out as U+FFFD instead of failing.
std::string DumpJson(const Json& json, int indent = -1);

} // namespace Engine
