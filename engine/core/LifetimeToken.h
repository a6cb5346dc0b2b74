#pragma once
// Tells callbacks and coroutines whether their owner still exists: the owner keeps the token as
// a member, the callback keeps a Watcher and checks IsAlive() before touching the owner.
#include <memory>

namespace Engine {

class LifetimeToken {
public:
    class Watcher {
    public:
        Watcher() = default;
        // False once the token is destroyed (or for a default-made watcher).
        bool IsAlive() const { return !life.expired(); }

    private:
        friend class LifetimeToken;
        explicit Watcher(std::weak_ptr<const char> l) : life(std::move(l)) {}
        std::weak_ptr<const char> life;
    };

    LifetimeToken() : life(std::make_shared<const char>(0)) {}
    LifetimeToken(const LifetimeToken&) = delete;
    LifetimeToken& operator=(const LifetimeToken&) = delete;

    Watcher Watch() const { return Watcher(life); }

private:
    std::shared_ptr<const char> life;
};

} // namespace Engine
