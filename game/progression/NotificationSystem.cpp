#include "game/progression/NotificationSystem.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "game/progression/DailyNotificationController.h"
#include "game/progression/DefaultSerializer.h"

namespace Quellor::Game {

namespace {

constexpr const char* NotInitialized = "Must call Initialize() first.";
constexpr const char* AlreadyInitialized = "NotificationsManager already initialized.";

// A stable string hash (FNV-1a); its absolute value is an id-less notification's id.
int StableHashId(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    const auto value = static_cast<std::int32_t>(hash);
    return value == INT_MIN ? INT_MAX : std::abs(value);
}

// Delivery times are local times: UTC ones are converted, unspecified ones are taken as local.
Engine::DateTime AsLocal(Engine::DateTime time) {
    return time.Kind() == Engine::DateTimeKind::Utc ? time.ToLocalTime() : time.SpecifyKind(Engine::DateTimeKind::Local);
}

} // namespace

bool NotificationSystem::HasMode(OperatingMode flag) const {
    return (static_cast<int>(mode) & static_cast<int>(flag)) != 0;
}

void NotificationSystem::Awake() {
    SingletonComponent::Awake();
    if (Engine::Application* app = Engine::Application::Current())
        focusSubscription = app->focusChanged.Subscribe([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
}

void NotificationSystem::OnDestroy() {
    SingletonComponent::OnDestroy();
    focusSubscription.Disconnect();
    if (platform) {
        receivedSubscription.Disconnect();
        platform->Dispose();
        inForeground = false;
    }
}

Engine::Task<> NotificationSystem::Initialize() {
    if (initialized) {
        Engine::Log::Error(AlreadyInitialized);
        throw std::logic_error(AlreadyInitialized);
    }
    initialized = true;
    Engine::NotificationChannel channel;
    channel.id = "notifications";
    channel.name = "Notifications";
    channel.description = "Game notifications";
    platform = std::make_unique<GameNotificationsPlatform>(channel, deviceService);
    platform->GetLastNotificationEnumerate().Forget(*this);
    pendingNotifications.clear();
    receivedSubscription = platform->NotificationReceived.Subscribe(
        [this](const std::shared_ptr<GameNotification>& notification) { OnNotificationReceived(notification); });
    if (!serializer)
        serializer = std::make_shared<DefaultSerializer>(Engine::Paths::Combine(Engine::Paths::PersistentDataPath(), DefaultFilename));

    const Engine::Handle<NotificationSystem> self(this);
    co_await platform->RequestNotificationPermission();
    if (!self || !platform) co_return;

    OnForegrounding();
    DailyNotificationController reminders(*this, dailyNotificationsConfig);
}

void NotificationSystem::RequireInitialized() const {
    if (!initialized) throw std::logic_error(NotInitialized);
}

std::shared_ptr<GameNotification> NotificationSystem::CreateNotification() {
    RequireInitialized();
    if (!platform) return nullptr;
    return platform->CreateNotification();
}

std::shared_ptr<PendingNotification> NotificationSystem::ScheduleNotification(std::shared_ptr<GameNotification> notification,
                                                                              Engine::DateTime deliveryTime) {
    RequireInitialized();
    if (!notification || !platform) return nullptr;
    deliveryTime = AsLocal(deliveryTime);
    bool scheduled = false;
    if (HasMode(OperatingMode::Queue)) {
        if (!notification->Id()) {
            // Two queued in the same instant would share the hash; the device keeps one per id.
            int id = StableHashId(Engine::DateTime::UtcNow().ToString("yyMMddHHmmssffffff"));
            while (std::any_of(pendingNotifications.begin(), pendingNotifications.end(),
                               [&](const auto& p) { return p->Notification->Id() == id; }))
                id = id == INT_MAX ? 0 : id + 1;
            notification->SetId(id);
        }
    } else {
        platform->ScheduleNotification(notification, deliveryTime);
        scheduled = true;
    }
    auto pending = std::make_shared<PendingNotification>(std::move(notification), deliveryTime, scheduled);
    pendingNotifications.push_back(pending);
    return pending;
}

void NotificationSystem::CancelNotification(int notificationId) {
    RequireInitialized();
    if (!platform) return;
    platform->CancelNotification(notificationId);
    const auto it = std::find_if(pendingNotifications.begin(), pendingNotifications.end(),
                                 [&](const auto& p) { return p->Notification->Id() == notificationId; });
    if (it != pendingNotifications.end()) pendingNotifications.erase(it);
}

void NotificationSystem::CancelAllNotifications() {
    RequireInitialized();
    if (!platform) return;
    platform->CancelAllScheduledNotifications();
    pendingNotifications.clear();
}

void NotificationSystem::DismissNotification(int notificationId) {
    RequireInitialized();
    if (platform) platform->DismissNotification(notificationId);
}

void NotificationSystem::DismissAllNotifications() {
    RequireInitialized();
    if (platform) platform->DismissAllDisplayedNotifications();
}

std::shared_ptr<GameNotification> NotificationSystem::GetLastNotification() {
    RequireInitialized();
    return platform ? platform->GetLastNotification() : nullptr;
}

void NotificationSystem::Update() {
    if (platform) platform->Poll();
    if (pendingNotifications.empty() || !HasMode(OperatingMode::Queue)) return;
    const Engine::DateTime now = Engine::DateTime::Now();
    for (std::size_t i = pendingNotifications.size(); i-- > 0;) {
        if (pendingNotifications[i]->DeliveryTime >= now) continue;
        const auto expired = pendingNotifications[i];
        pendingNotifications.erase(pendingNotifications.begin() + static_cast<std::ptrdiff_t>(i));
        LocalNotificationExpired.Raise(expired);
    }
}

void NotificationSystem::OnApplicationFocus(bool hasFocus) {
    inForeground = hasFocus;
    if (!platform || !initialized) return;
    if (hasFocus) {
        OnForegrounding();
    } else {
        platform->OnBackground();
        OnFocusLost();
    }
}

void NotificationSystem::OnFocusLost() {
    if (HasMode(OperatingMode::Queue)) {
        const Engine::DateTime now = Engine::DateTime::Now();
        for (std::size_t i = pendingNotifications.size(); i-- > 0;) {
            const auto& pending = pendingNotifications[i];
            if (!pending->Scheduled() && pending->DeliveryTime - now < MinimumNotificationTime)
                pendingNotifications.erase(pendingNotifications.begin() + static_cast<std::ptrdiff_t>(i));
        }
        const bool badgesUnset = std::all_of(pendingNotifications.begin(), pendingNotifications.end(),
                                             [](const auto& p) { return p->Notification->BadgeNumber() == 0; });
        const bool numberBadges = badgesUnset && autoBadging;
        if (numberBadges) {
            std::sort(pendingNotifications.begin(), pendingNotifications.end(),
                      [](const auto& a, const auto& b) { return a->DeliveryTime < b->DeliveryTime; });
            int badge = 1;
            for (const auto& pending : pendingNotifications)
                if (!pending->Scheduled()) pending->Notification->SetBadgeNumber(badge++);
        }
        for (std::size_t i = pendingNotifications.size(); i-- > 0;) {
            const auto& pending = pendingNotifications[i];
            if (pending->Scheduled()) continue;
            platform->ScheduleNotification(pending->Notification, pending->DeliveryTime);
            pending->Schedule();
        }
        // The device holds its copies with the numbers; the saved ones are numbered afresh next time.
        if (numberBadges)
            for (const auto& pending : pendingNotifications) pending->Notification->SetBadgeNumber(0);
    }

    PendingNotificationList toSave;
    const bool clears = HasMode(OperatingMode::ClearOnForegrounding);
    const bool reschedules = HasMode(OperatingMode::RescheduleAfterClearing);
    for (const auto& pending : pendingNotifications) {
        if (clears ? (reschedules && pending->Reschedule && pending->Scheduled()) : pending->Scheduled())
            toSave.push_back(pending);
    }
    if (!serializer) return;
    if (!savedListRead) {
        Engine::Log::Info("NotificationSystem: focus lost before the saved notifications were read; " +
                          std::string(DefaultFilename) + " is left as it is");
        return;
    }
    serializer->Serialize(toSave);
}

void NotificationSystem::OnForegrounding() {
    pendingNotifications.clear();
    platform->OnForeground();
    std::optional<PendingNotificationList> saved;
    if (serializer) {
        saved = serializer->Deserialize(*platform);
        savedListRead = true;
    }
    const Engine::DateTime now = Engine::DateTime::Now();
    if (HasMode(OperatingMode::ClearOnForegrounding)) {
        platform->CancelAllScheduledNotifications();
        if (saved && HasMode(OperatingMode::RescheduleAfterClearing)) {
            for (const auto& entry : *saved) {
                if (entry->DeliveryTime <= now) continue;
                if (auto queued = ScheduleNotification(entry->Notification, entry->DeliveryTime)) queued->Reschedule = true;
            }
        }
    } else if (saved) {
        for (const auto& entry : *saved)
            if (entry->DeliveryTime > now) pendingNotifications.push_back(entry);
    }
}

void NotificationSystem::OnNotificationReceived(const std::shared_ptr<GameNotification>& notification) {
    if (!inForeground) return;
    const auto it = std::find_if(pendingNotifications.begin(), pendingNotifications.end(),
                                 [&](const auto& p) { return p->Notification->Id() == notification->Id(); });
    if (it == pendingNotifications.end()) return;
    const auto delivered = *it;
    pendingNotifications.erase(it);
    if (LocalNotificationDelivered.HandlerCount() > 0) LocalNotificationDelivered.Raise(delivered);
}

} // namespace Quellor::Game
