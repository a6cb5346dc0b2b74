#include "game/online/AdSystem.h"

#include <tuple>
#include <utility>

#include "engine/cloud/AdServices.h"
#include "engine/cloud/AdSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/tasks/Scheduler.h"
#include "game/online/QuellorAnalytics.h"

namespace Quellor::Game {

namespace {

void Info(const std::string& text) { Engine::Log::Info(std::string(AdSystem::LogTag) + " " + text); }
void InfoColon(const std::string& text) { Engine::Log::Info(std::string(AdSystem::LogTag) + ": " + text); }

} // namespace

AdSystem::AdSystem() {
    const Engine::AdSettings settings = Engine::AdSettings::Load();
    interstitialAdUnitId = settings.interstitialAdUnitId;
    rewardedAdUnitId = settings.rewardedAdUnitId;
}

template <class... Args, class F>
std::function<void(Args...)> AdSystem::OnMainThread(F work) {
    Engine::Handle<AdSystem> self(this);
    return [box = mailbox, self, work](Args... args) {
        std::lock_guard lock(box->mutex);
        if (!box->open || box->scheduler == nullptr) return;
        box->scheduler->Post([self, work, values = std::make_tuple(std::decay_t<Args>(args)...)] {
            AdSystem* system = self.Get();
            if (system == nullptr) return;
            std::apply([&](const auto&... v) { work(*system, v...); }, values);
        });
    };
}

std::string AdSystem::ServiceName() const { return service != nullptr ? service->Name() : std::string("Ads"); }

void AdSystem::Start() {
    SingletonComponent::Start();
    mailbox->scheduler = Engine::Scheduler::Current();
    if (service == nullptr) service = Engine::AdServices::Current();
    InfoColon("Validating the ad service integration");
    InfoColon("Engine version " + Engine::ApplicationInfo::Version());
    InfoColon("Starting the ad service initialisation");
    service->ValidateIntegration();
    service->SetInitializationHandlers(
        OnMainThread<const std::string&>([](AdSystem& ads, const std::string& config) { ads.OnInitializationSucceeded(config); }),
        OnMainThread<const std::string&>([](AdSystem& ads, const std::string& error) { ads.OnInitializationFailed(error); }));
}

void AdSystem::OnInitializationSucceeded(const std::string& configuration) {
    InfoColon("I got SdkInitializationCompletedEvent with config: " + configuration);
    EnableAds();
    if (showTestSuite && service != nullptr) service->LaunchTestSuite();
}

void AdSystem::OnInitializationFailed(const std::string& error) {
    Engine::Log::Error(std::string(LogTag) + ": I got SdkInitializationFailedEvent with error: " + error);
}

void AdSystem::OnImpressionData(const std::string& data, const std::string& allData) {
    Engine::Log::Info("Impression: I got ImpressionDataReadyEvent ToString(): " + data);
    Engine::Log::Info("Impression: I got ImpressionDataReadyEvent allData: " + allData);
}

void AdSystem::EnableAds() {
    if (service == nullptr) return;
    service->SetImpressionHandler(OnMainThread<const std::string&, const std::string&>(
        [](AdSystem& ads, const std::string& data, const std::string& all) { ads.OnImpressionData(data, all); }));
    LoadRewardedAd();
    LoadInterstitialAd();
}

bool AdSystem::CanShowInterstitialAd() const { return interstitialAd != nullptr && interstitialAd->IsReady(); }

void AdSystem::ShowInterstitialAd(std::function<void()> onAdClose) {
    if (interstitialAd == nullptr) return;
    _onAdClosed = std::move(onAdClose);
    InfoColon("ShowInterstitialButtonClicked");
    if (interstitialAd->IsReady())
        interstitialAd->Show();
    else
        InfoColon(ServiceName() + " Interstital Ad Ready? - False");
}

void AdSystem::LoadInterstitialAd() {
    if (service == nullptr) return;
    if (interstitialAd == nullptr) {
        interstitialAd = service->CreateAd(Engine::AdFormat::Interstitial, interstitialAdUnitId);
        interstitialAd->SetListener(InterstitialListener());
    }
    interstitialAd->Load();
}

bool AdSystem::CanShowRewardedAd() const { return rewardedAdInstance != nullptr && rewardedAdInstance->IsReady(); }

void AdSystem::ShowRewardedAd(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) {
    _onUserEarnedReward = std::move(onUserEarnedReward);
    _onAdClosed = std::move(onAdClosed);
    if (!CanShowRewardedAd()) {
        Info(ServiceName() + " Rewarded Video Ad is not ready");
        return;
    }
    Info("Showing Rewarded Video Ad");
    rewardedAdInstance->Show();
}

void AdSystem::LoadRewardedAd() {
    if (service == nullptr) return;
    // The previous object reports nothing more once it is replaced.
    if (rewardedAdInstance != nullptr) rewardedAdInstance->SetListener({});
    rewardedAdInstance = service->CreateAd(Engine::AdFormat::Rewarded, rewardedAdUnitId);
    rewardedAdInstance->SetListener(RewardedListener());
    rewardedAdInstance->Load();
}

Engine::IAdUnit::Listener AdSystem::RewardedListener() {
    using Engine::AdInfo;
    Engine::IAdUnit::Listener l;
    l.loaded = OnMainThread<const AdInfo&>(
        [](AdSystem&, const AdInfo& info) { Info("Received RewardedVideoOnLoadedEvent With AdInfo: " + info.ToString()); });
    l.loadFailed = OnMainThread<const std::string&>(
        [](AdSystem&, const std::string& error) { Info("Received RewardedVideoOnAdLoadFailedEvent With Error: " + error); });
    l.displayed = OnMainThread<const AdInfo&>(
        [](AdSystem&, const AdInfo& info) { Info("Received RewardedVideoOnAdDisplayedEvent With AdInfo: " + info.ToString()); });
    l.displayFailed = OnMainThread<const std::string&, const AdInfo&>([](AdSystem& ads, const std::string& error, const AdInfo&) {
        Info("Received RewardedVideoOnAdDisplayedFailedEvent With Error: " + error);
        if (auto closed = std::exchange(ads._onAdClosed, nullptr)) closed();
        ads.LoadRewardedAd();
    });
    l.rewarded =
        OnMainThread<const AdInfo&, const std::string&>([](AdSystem& ads, const AdInfo& info, const std::string& reward) {
            Info("Received RewardedVideoOnAdRewardedEvent With AdInfo: " + info.ToString() + " and Reward: " + reward);
            if (auto earned = std::exchange(ads._onUserEarnedReward, nullptr)) earned();
        });
    l.clicked = OnMainThread<const AdInfo&>(
        [](AdSystem&, const AdInfo& info) { Info("Received RewardedVideoOnAdClickedEvent With AdInfo: " + info.ToString()); });
    l.closed = OnMainThread<const AdInfo&>([](AdSystem& ads, const AdInfo& info) {
        Info("Received RewardedVideoOnAdClosedEvent With AdInfo: " + info.ToString());
        if (auto closed = std::exchange(ads._onAdClosed, nullptr)) closed();
        ads.LoadRewardedAd();
    });
    l.infoChanged = OnMainThread<const AdInfo&>(
        [](AdSystem&, const AdInfo& info) { Info("Received RewardedVideoOnAdInfoChangedEvent With AdInfo " + info.ToString()); });
    return l;
}

Engine::IAdUnit::Listener AdSystem::InterstitialListener() {
    using Engine::AdInfo;
    Engine::IAdUnit::Listener l;
    l.loaded = OnMainThread<const AdInfo&>(
        [](AdSystem&, const AdInfo& info) { Info("Received InterstitialOnAdLoadedEvent With AdInfo: " + info.ToString()); });
    l.loadFailed = OnMainThread<const std::string&>(
        [](AdSystem&, const std::string& error) { Info("Received InterstitialOnAdLoadFailedEvent With Error: " + error); });
    l.displayed = OnMainThread<const AdInfo&>(
        [](AdSystem&, const AdInfo& info) { Info("Received InterstitialOnAdDisplayedEvent With AdInfo: " + info.ToString()); });
    l.displayFailed = OnMainThread<const std::string&, const AdInfo&>([](AdSystem& ads, const std::string& error, const AdInfo&) {
        Info("Received InterstitialOnAdDisplayFailedEvent With InfoError: " + error);
        if (ads._onAdClosed) ads._onAdClosed();
        ads.LoadInterstitialAd();
    });
    l.clicked = OnMainThread<const AdInfo&>(
        [](AdSystem&, const AdInfo& info) { Info("Received InterstitialOnAdClickedEvent With AdInfo: " + info.ToString()); });
    l.closed = OnMainThread<const AdInfo&>([](AdSystem& ads, const AdInfo& info) {
        Info("Received InterstitialOnAdClosedEvent With AdInfo: " + info.ToString());
        if (ads._onAdClosed) ads._onAdClosed();
        ads.LoadInterstitialAd();
        // A network that reports no revenue is sent as 0.
        QuellorAnalytics::SendAdImpressionEvent(AdPlatformName, info.adNetwork, info.adUnitId, info.instanceName,
                                                info.revenue.value_or(0.0), "");
    });
    l.infoChanged = OnMainThread<const AdInfo&>(
        [](AdSystem&, const AdInfo& info) { Info("Received InterstitialOnAdInfoChangedEvent With AdInfo: " + info.ToString()); });
    return l;
}

void AdSystem::OnDisable() {
    if (interstitialAd != nullptr) interstitialAd->Destroy();
}

void AdSystem::OnDestroy() {
    SingletonComponent::OnDestroy();
    {
        std::lock_guard lock(mailbox->mutex);
        mailbox->open = false;
    }
    if (rewardedAdInstance != nullptr) rewardedAdInstance->SetListener({});
    if (interstitialAd != nullptr) interstitialAd->SetListener({});
}

} // namespace Quellor::Game
