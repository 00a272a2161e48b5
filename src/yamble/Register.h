#pragma once
// Component registration of the framework: one function per module, each defined in its folder.

namespace Yamble {

void RegisterComponents();

void RegisterAudioComponents();
void RegisterTouchComponents();
void RegisterTwoDeeComponents();
void RegisterScreenComponents();
void RegisterTweenComponents();
void RegisterAnimComponents();
void RegisterFoodComponents();
void RegisterAdsComponents();

}  // namespace Yamble
