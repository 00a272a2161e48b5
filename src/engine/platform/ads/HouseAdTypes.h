#pragma once
// The plain values of the house ad network's interface, shaped like a mobile ad SDK's.
#include <string>

namespace Engine::Ads {

enum class HouseAdKind { Banner, Interstitial, Rewarded };

// Applies to every request made after it is set.
struct RequestConfiguration {
    bool tagForUnderAgeOfConsent = false;
};

struct AdRequest {};  // the house network targets nothing

struct AdError {
    std::string message;
};

struct InitializationStatus {
    bool ready = true;
};

enum class AdPosition { Top, Bottom };
enum class AdSize { Banner };  // the standard 320 x 50 strip

// How the network behaves; the app reads these from its settings, tests set them to make
// loads slow, fail or come back empty.
struct HouseAdSettings {
    float startSeconds = 0.3f;  // Initialize to its completion
    float loadSeconds = 1.0f;   // a load request to its callback
    float closeAfter = 2.0f;    // a card's close control appears after this
    float watchSeconds = 5.0f;  // a rewarded card must be watched this long for its reward
    std::string failWith;       // not empty: every load fails with this message
    bool noFill = false;        // every load answers with neither an ad nor an error
};

// The unit ids that always serve a marked test ad, one per kind and platform.
struct HouseTestUnits {
    static constexpr const char* kBannerIos = "quendle-house/test-ios/banner";
    static constexpr const char* kBannerAndroid = "quendle-house/test-android/banner";
    static constexpr const char* kInterstitialIos = "quendle-house/test-ios/interstitial";
    static constexpr const char* kInterstitialAndroid = "quendle-house/test-android/interstitial";
    static constexpr const char* kRewardedIos = "quendle-house/test-ios/rewarded";
    static constexpr const char* kRewardedAndroid = "quendle-house/test-android/rewarded";
};

}  // namespace Engine::Ads
