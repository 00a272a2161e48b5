/*
 * A two-way switch that also reads as index 0 or 1.
 */
#pragma once

namespace Yamble::Generic {

struct ToggleState {
    bool State = false;

    int Idx() const { return State ? 1 : 0; }
    void Toggle() { State = !State; }
};

}  // namespace Yamble::Generic
