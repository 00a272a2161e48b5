#pragma once
// Which item is selected, if any: its index and the item itself.
namespace Yamble::Generic {

template <class T>
struct SelectState {
    int Idx = -1;  // -1: nothing selected
    T Model{};

    bool Selected() const { return Idx >= 0; }
    void Reset() {
        Idx = -1;
        Model = T{};
    }
};

}  // namespace Yamble::Generic
