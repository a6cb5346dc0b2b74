#include "game/progression/GameNotificationsPlatform.h"

#include <stdexcept>

#include "engine/platform/NotificationServices.h"
#include "engine/tasks/Awaitables.h"

namespace Quellor::Game {

GameNotificationsPlatform::GameNotificationsPlatform(const Engine::NotificationChannel& channel,
                                                     std::shared_ptr<Engine::INotificationService> device)
    : service(device ? std::move(device) : Engine::NotificationServices::Current()) {
    service->Initialize(channel);
    receivedSubscription =
        service->received.Subscribe([this](const Engine::NotificationRecord& record) { OnServiceReceived(record); });
}

std::shared_ptr<GameNotification> GameNotificationsPlatform::CreateNotification() const {
    return std::make_shared<GameNotification>();
}

void GameNotificationsPlatform::ScheduleNotification(const std::shared_ptr<GameNotification>& gameNotification,
                                                     Engine::DateTime deliveryTime) {
    if (!gameNotification) throw std::invalid_argument("gameNotification");
    gameNotification->SetId(service->Schedule(gameNotification->InternalNotification(), deliveryTime));
}

void GameNotificationsPlatform::CancelNotification(int notificationId) { service->Cancel(notificationId); }

void GameNotificationsPlatform::DismissNotification(int notificationId) { service->Dismiss(notificationId); }

void GameNotificationsPlatform::CancelAllScheduledNotifications() { service->CancelAll(); }

void GameNotificationsPlatform::DismissAllDisplayedNotifications() { service->DismissAll(); }

Engine::Task<bool> GameNotificationsPlatform::RequestNotificationPermission() { return service->RequestPermission(); }

Engine::Task<> GameNotificationsPlatform::GetLastNotificationEnumerate() {
    co_await Engine::NextFrame();
    if (auto record = service->LastRespondedNotification()) lastTappedNotification = std::make_shared<GameNotification>(*record);
}

void GameNotificationsPlatform::OnForeground() { service->ClearBadge(); }

void GameNotificationsPlatform::Poll() { service->Poll(); }

void GameNotificationsPlatform::Dispose() { receivedSubscription.Disconnect(); }

void GameNotificationsPlatform::OnServiceReceived(const Engine::NotificationRecord& record) {
    if (NotificationReceived.HandlerCount() == 0) return;
    NotificationReceived.Raise(std::make_shared<GameNotification>(record));
}

} // namespace Quellor::Game
