/*
 * Trades data between two pieces through their own accessors, holding the first piece's data aside
 * before it is overwritten.
 */
#pragma once
// Exchanging the data two swappable pieces carry.
namespace Yamble::Generic {

template <class T>
class ISwappable {
  public:
    virtual ~ISwappable() = default;
    virtual T SwapData() const = 0;
    virtual void SetSwapData(T data) = 0;
};

template <class T>
class CSwapper {
  public:
    static void SetSwap(ISwappable<T>& a, ISwappable<T>& b) {
        // A piece swapped with itself gets no SetSwapData call.
        if (&a == &b) return;
        T data = a.SwapData();
        a.SetSwapData(b.SwapData());
        b.SetSwapData(std::move(data));
    }
};

}  // namespace Yamble::Generic
