#pragma once

namespace Yamble::Core {

class ScreenUtils {
  public:
    // The smaller / larger of the screen's width and height, in pixels.
    static float MinResolution();
    static float MaxResolution();
};

}  // namespace Yamble::Core
