/*
 * Starts the shared pulse in a tween slot that the caller owns and has to keep updating.
 */
#include "quendle/common/AnimUtils.h"

#include <utility>

namespace Quendle::AnimUtils {

Yamble::Anim::PulseSequence& Pulse(Yamble::Tween::COneShot<Yamble::Anim::PulseSequence>& field,
                                   float timeMultiplier, std::function<void()> onDone) {
    // The running sequence is returned so that the caller can attach its OnLerp handler.
    return field.Start(
        std::move(onDone),
        Yamble::Anim::YAnimFactory::PulseSteps(timeMultiplier, 1, Yamble::Tween::Easing::Linear),
        true);
}

}  // namespace Quendle::AnimUtils
