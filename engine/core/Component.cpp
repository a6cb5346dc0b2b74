#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

std::string DemangleTypeName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = (status == 0 && demangled != nullptr) ? demangled : mangled;
    std::free(demangled);
    // Drop namespaces: logs name the class as its developers do.
    auto pos = out.rfind("::");
    if (pos != std::string::npos && out.find('<') == std::string::npos) out = out.substr(pos + 2);
    return out;
}

Component::~Component() = default;

Transform& Component::transform() const { return owner->transform(); }

void Component::SetEnabled(bool value) {
    if (isEnabled == value) return;
    isEnabled = value;
    if (owner != nullptr) World::Current().OnEnabledChanged(*this, !value);
}

bool Component::isActiveAndEnabled() const { return isEnabled && owner != nullptr && owner->activeInHierarchy() && !destroyed; }

std::string Component::TypeName() const { return DemangleTypeName(typeid(*this).name()); }

void Component::RegisterInvokable(const std::string& method, std::function<void()> call) {
    invokables[method] = std::move(call);
}

void Component::Invoke(const std::string& method, float seconds) {
    World::Current().ScheduleInvoke(*this, method, Time::timeAsDouble() + seconds, 0.0);
}

void Component::InvokeRepeating(const std::string& method, float seconds, float repeatRate) {
    World::Current().ScheduleInvoke(*this, method, Time::timeAsDouble() + seconds, repeatRate);
}

void Component::CancelInvoke(const std::string& method) { World::Current().CancelInvoke(*this, &method); }
void Component::CancelInvoke() { World::Current().CancelInvoke(*this, nullptr); }
bool Component::IsInvoking(const std::string& method) const { return World::Current().IsInvoking(*this, method); }

} // namespace Engine
