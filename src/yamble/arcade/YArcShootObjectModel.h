#pragma once
// One kind of moving object, a data asset that designers author once and several objects
// share (content/assets/<path>.arcobject.json).
#include <string>

namespace Yamble::ArcadeShooting {

struct YArcShootObjectModel {
    static constexpr const char* kAssetKind = "arcobject";

    int score = 0;        // points for a tap
    float moveSpeed = 0;  // UI units per second along the lane
    float frequency = 0;  // of the bobbing, radians per second of game time
    float magnitude = 0;  // vertical step of the bobbing per frame at 60 frames a second
    std::string tag;      // the kind's name; also the particle effect of a tap

    template <class F>
    static void Describe(F& f) {
        f.Field("score", &YArcShootObjectModel::score);
        f.Field("moveSpeed", &YArcShootObjectModel::moveSpeed);
        f.Field("frequency", &YArcShootObjectModel::frequency);
        f.Field("magnitude", &YArcShootObjectModel::magnitude);
        f.Field("tag", &YArcShootObjectModel::tag);
    }
};

}  // namespace Yamble::ArcadeShooting
