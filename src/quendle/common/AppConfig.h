#pragma once
// Build configuration of the store platform, for the build tool that switches a build between
// the Google and Amazon stores. The running app reads none of it: the store it runs for is
// AppSettings::AndroidPlatform (--store), and its pages and ids are in content/settings.json.
namespace Quendle {

struct AppConfig {
    static constexpr bool CanProcessPlatformHelper = false;
    // The two files the build tool rewrites: the framework's app settings and this one.
    static constexpr const char* AppSettingsPath = "src/yamble/utils/AppSettings.h";
    static constexpr const char* AppConfigPath = "src/quendle/common/AppConfig.h";
    // The ad SDK's settings: the "ads" entries of the settings file.
    static constexpr const char* AdmobSettingsPath = "content/settings.json";
    // Where the ad network's application id of each store is kept, so the id has one home.
    static constexpr const char* GoogleAppId = "ads.appId.google";
    static constexpr const char* AmazonAppId = "ads.appId.amazon";
    static constexpr const char* GooglePackageName = "com.quendle.dunkora";
    static constexpr const char* AmazonPackageName = "com.quendle.dunkora.amazon";
};

}  // namespace Quendle
