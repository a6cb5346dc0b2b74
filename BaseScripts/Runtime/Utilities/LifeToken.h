#pragma once
// Lets a coroutine of a plain service tell, after a wait, whether the service still exists:
// the service owns the token, the coroutine keeps a watcher and checks it after each co_await.
#include <memory>

namespace Tovane::BaseServices::Utilities {

class LifeToken {
public:
    class Watcher {
    public:
        bool IsAlive() const { return !life.expired(); }

    private:
        friend class LifeToken;
        explicit Watcher(std::weak_ptr<char> l) : life(std::move(l)) {}
        std::weak_ptr<char> life;
    };

    LifeToken() : life(std::make_shared<char>(0)) {}
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    Watcher Watch() const { return Watcher(life); }

private:
    std::shared_ptr<char> life;
};

} // namespace Tovane::BaseServices::Utilities
