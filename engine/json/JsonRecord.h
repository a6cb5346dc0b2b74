#pragma once
// The entry points save code uses: a record (see JsonRecord in JsonTraits.h) to JSON and back, under
// the record convention or the general one, as documents or as text.
#include <exception>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace Engine {

template <JsonRecord T>
Json ToJsonRecord(const T& record) {
    return JsonWriter::ToJson(record, JsonConvention::Record);
}

template <class T>
Json ToJsonGeneral(const T& value) {
    return JsonWriter::ToJson(value, JsonConvention::General);
}

template <JsonRecord T>
std::string ToJsonRecordText(const T& record) {
    return DumpJson(ToJsonRecord(record));
}

template <class T>
std::string ToJsonGeneralText(const T& value, int indent = -1) {
    return DumpJson(ToJsonGeneral(value), indent);
}

// Overwrite the fields the document has; throw JsonReadError on a bad one, leaving the target
// partly filled (read into a fresh object when that matters).
template <JsonRecord T>
void FromJsonRecord(const Json& json, T& record) {
    JsonReader::FromJson(json, record, JsonConvention::Record, JsonPath());
}

template <class T>
void FromJsonGeneral(const Json& json, T& value) {
    JsonReader::FromJson(json, value, JsonConvention::General, JsonPath());
}

namespace JsonRecordDetail {

template <class T>
bool TryRead(std::string_view text, T& value, JsonConvention convention, std::string* error) {
    const auto json = ParseJson(text, error);
    if (!json) return false;
    try {
        JsonReader::FromJson(*json, value, convention, JsonPath());
        return true;
    } catch (const std::exception& e) {
        if (error != nullptr) *error = e.what();
    }
    return false;
}

} // namespace JsonRecordDetail

// Text variants that never throw: false, with the reason in `error`, on bad text or a bad field.
template <JsonRecord T>
bool TryFromJsonRecordText(std::string_view text, T& record, std::string* error = nullptr) {
    return JsonRecordDetail::TryRead(text, record, JsonConvention::Record, error);
}

template <class T>
bool TryFromJsonGeneralText(std::string_view text, T& value, std::string* error = nullptr) {
    return JsonRecordDetail::TryRead(text, value, JsonConvention::General, error);
}

} // namespace Engine
