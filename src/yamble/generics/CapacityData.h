#pragma once
// A bounded counter: how many of Max are done. Reset returns to the count it started with.
namespace Yamble::Generic {

class CapacityData {
  public:
    CapacityData() = default;
    explicit CapacityData(int max, int cur = 0) : Max(max), Cur(cur), _initCur(cur) {}
    CapacityData(const CapacityData& other) : Max(other.Max), Cur(other.Cur), _initCur(other.Cur) {}
    CapacityData& operator=(const CapacityData& other) {
        Max = other.Max;
        Cur = other.Cur;
        _initCur = other.Cur;
        return *this;
    }

    int Max = 0;
    int Cur = 0;

    // One more, unless already at Max.
    bool Add() {
        if (Cur == Max) return false;
        ++Cur;
        return true;
    }
    // One less, never below 0; false when there was nothing to take.
    bool Remove() {
        const bool had = Cur - 1 >= 0;
        Cur = Cur - 1 > 0 ? Cur - 1 : 0;
        return had;
    }
    void Reset() { Cur = _initCur; }

    float DecimalPercentage() const { return float(Cur) / float(Max); }
    float Percentage() const { return DecimalPercentage() * 100.0f; }
    bool IsAny() const { return Cur > 0; }
    bool IsFull() const { return Cur == Max; }

  private:
    int _initCur = 0;
};

}  // namespace Yamble::Generic
