#pragma once
// What the JSON writer and reader need to know about field types: which conventions exist, what
// counts as a record, and which types the record convention leaves out.
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/OrderedMap.h"

namespace Engine {

class DateTime;
class TimeSpan;
class Guid;

// Record: the simple engine serializer's text. No nulls (a missing list is [], a missing string ""),
// and maps, date-times, time spans and GUIDs are not written at all, as that serializer cannot.
// General: the general-purpose serializer's text. Missing values are null, maps are objects in
// insertion order, date-times are ISO 8601 strings.
enum class JsonConvention { Record, General };

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {};

template <class T>
struct SkippedByRecordConvention
    : std::bool_constant<IsOrderedMap<T>::value || std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan> ||
                         std::is_same_v<T, Guid>> {};
template <class T, class A>
struct SkippedByRecordConvention<std::vector<T, A>> : SkippedByRecordConvention<T> {};
template <class T>
struct SkippedByRecordConvention<std::optional<T>> : SkippedByRecordConvention<T> {};

// Stands in for the writer and the reader when checking that a type declares its fields.
struct JsonFieldProbe {
    template <class T>
    void operator()(std::string_view, T&) {}
    template <class T>
    void ReadOnly(std::string_view, const T&, std::string_view = {}) {}
};

// A save record declares its fields once, for both writing and reading:
//   template <class V> void Visit(V& v) { v("level", level); v("items", items); v.ReadOnly("power", Power()); }
// Fields are written in the order Visit names them. ReadOnly values are written, never read back;
// the record convention writes them under the third argument when one is given.
template <class T>
concept JsonRecord = std::is_class_v<T> && requires(T& record, JsonFieldProbe& probe) { record.Visit(probe); };

} // namespace Engine
