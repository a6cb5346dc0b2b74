#pragma once
// A service the locator ticks once per frame.
namespace Tovane::BaseServices::Interfaces {

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

} // namespace Tovane::BaseServices::Interfaces
