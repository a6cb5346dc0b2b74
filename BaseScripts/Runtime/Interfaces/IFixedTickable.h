#pragma once
// A service the locator ticks once per physics step.
namespace Tovane::BaseServices::Interfaces {

class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

} // namespace Tovane::BaseServices::Interfaces
