#pragma once
// What the save service needs to know about an entity class, so that its typed operations can
// be templates over one set of virtual operations: identity, simple name, factory and type test.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "BaseScripts/Runtime/SaveService/BaseEntity.h"
#include "engine/core/Component.h"

namespace Tovane::BaseServices::SaveServices {

struct EntityType {
    std::type_index id;
    // The class's name without namespace or enclosing class, as the log lines show it.
    std::string name;
    std::function<std::shared_ptr<BaseEntity>()> make;
    // True for an entity of this class or of one derived from it.
    std::function<bool(const BaseEntity&)> isA;

    template <class T>
    static const EntityType& Of() {
        static const EntityType type{typeid(T), SimpleName(Engine::DemangleTypeName(typeid(T).name())),
                                     [] { return std::static_pointer_cast<BaseEntity>(std::make_shared<T>()); },
                                     [](const BaseEntity& e) { return dynamic_cast<const T*>(&e) != nullptr; }};
        return type;
    }

    // "A::B::Name<X::Y>" -> "Name".
    static std::string SimpleName(const std::string& qualified) {
        std::string simple = qualified.substr(0, qualified.find('<'));
        const auto colon = simple.rfind("::");
        return colon == std::string::npos ? simple : simple.substr(colon + 2);
    }
};

} // namespace Tovane::BaseServices::SaveServices
