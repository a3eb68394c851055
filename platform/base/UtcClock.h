#pragma once

namespace Zorvik::Platform {

// The wall clock in UTC, as Unix seconds with fractions. The engine holds one;
// tests install a ManualUtcClock and move it by hand.
class UtcClock {
public:
    virtual ~UtcClock() = default;
    virtual double Now() const = 0;
};

class SystemUtcClock final : public UtcClock {
public:
    double Now() const override;
};

class ManualUtcClock final : public UtcClock {
public:
    explicit ManualUtcClock(double start = 1'767'225'600.0) : now_(start) {}  // 2026-01-01 00:00 UTC
    double Now() const override { return now_; }
    void Set(double unixSeconds) { now_ = unixSeconds; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_;
};

}  // namespace Zorvik::Platform
