#pragma once
// The two kinds of full-screen ad: a rewarded video, watched for a reward, and an interstitial.
namespace Engine {

enum class AdFormat { Rewarded, Interstitial };

} // namespace Engine
