#pragma once
// Where one ad slot is found at the network: a unit id per platform, and the network's test
// unit ids. The real ids usually come from the build's settings file (`setting` names the key,
// one text per platform as every per-platform setting is).
#include <string>

namespace Yamble::Ads {

struct YAdmobUnitModel {
    std::string unitIdIOS;
    std::string unitIdAndroid;
    std::string testIdIOS;
    std::string testIdAndroid;
    std::string setting;  // a settings key; when set it gives unitIdIOS and unitIdAndroid

    // iOS takes the iOS ids, every other platform the Android ones; trimmed.
    std::string GetUnitId(bool isTestMode) const;
    // Fills the real ids from `setting` (the Android id is the run's store's entry); a missing
    // entry is reported and leaves the id empty, so that unit fails to load.
    void ApplySetting();

    template <class F>
    static void Describe(F& f) {
        f.Field("unitIdIOS", &YAdmobUnitModel::unitIdIOS);
        f.Field("unitIdAndroid", &YAdmobUnitModel::unitIdAndroid);
        f.Field("testIdIOS", &YAdmobUnitModel::testIdIOS);
        f.Field("testIdAndroid", &YAdmobUnitModel::testIdAndroid);
        f.Field("setting", &YAdmobUnitModel::setting);
    }
};

}  // namespace Yamble::Ads
