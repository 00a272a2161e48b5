#pragma once
// An empty data asset (content/assets/<path>.platformhelper.json) kept for the build tool
// that switches the store platform; the running app reads nothing from it.
namespace Quendle {

struct QDPlatformHelper {
    static constexpr const char* kAssetKind = "platformhelper";

    template <class F>
    static void Describe(F&) {}
};

}  // namespace Quendle
