/*
 * Builds one held notification, sharing ownership of its content, and refuses to be made without
 * any.
 */
#include "game/progression/PendingNotification.h"

#include <stdexcept>

namespace Quellor::Game {

PendingNotification::PendingNotification(std::shared_ptr<GameNotification> notification, Engine::DateTime deliveryTime,
                                         bool scheduled)
    : DeliveryTime(deliveryTime), Notification(std::move(notification)), scheduled(scheduled) {
    // Tests the member, because the parameter was already moved from.
    if (!Notification) throw std::invalid_argument("notification");
}

} // namespace Quellor::Game
