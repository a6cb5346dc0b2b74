#pragma once
// The game's side of the ad-mediation service: one rewarded-video and one interstitial ad unit,
// created and loaded once the service's initialisation succeeded, reloaded after every close or
// display failure. The game hands over what to do when an ad rewards or closes. The service
// reports from its own thread; every report is handed to the main thread before it touches
// anything, so the actions handed over run on the main thread. The instance is set when it starts.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/cloud/IAdService.h"
#include "engine/core/Component.h"
#include "engine/core/SingletonComponent.h"

namespace Engine {
class Scheduler;
}

namespace Quellor::Game {

class AdSystem : public Engine::SingletonComponent<AdSystem, Engine::SingletonSetIn::Start> {
public:
    static constexpr const char* LogTag = "[AdSystem]";
    static constexpr const char* AdPlatformName = "Local Mediation";

    // Set by the scene builder; the installed ad service when none is given.
    bool showTestSuite = false;
    std::shared_ptr<Engine::IAdService> service;
    // From the ad settings.
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;

    AdSystem();

    // The combat-end interstitial offer stays off.
    bool IsAdsEnabled() const { return false; }

    bool CanShowInterstitialAd() const;
    void ShowInterstitialAd(std::function<void()> onAdClose);
    void LoadInterstitialAd();
    bool CanShowRewardedAd() const;
    // Either action may be empty; neither runs when no ad is ready.
    void ShowRewardedAd(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed);
    void LoadRewardedAd();

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Carries the service's reports to the main thread while this system exists.
    struct Mailbox {
        std::mutex mutex;
        Engine::Scheduler* scheduler = nullptr;
        bool open = true;
    };
    // A handler for the service's thread that runs `work(*this, args...)` on the main thread, if
    // this system is still there then.
    template <class... Args, class F>
    std::function<void(Args...)> OnMainThread(F work);

    void OnInitializationSucceeded(const std::string& configuration);
    void OnInitializationFailed(const std::string& error);
    void OnImpressionData(const std::string& data, const std::string& allData);
    void EnableAds();
    Engine::IAdUnit::Listener RewardedListener();
    Engine::IAdUnit::Listener InterstitialListener();
    std::string ServiceName() const;

    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    std::shared_ptr<Engine::IAdUnit> interstitialAd;
    std::shared_ptr<Engine::IAdUnit> rewardedAdInstance;
    std::function<void()> _onAdClosed;
    std::function<void()> _onUserEarnedReward;
};

} // namespace Quellor::Game
