#pragma once

#include "platform/core/Run.h"
#include "platform/core/Signal.h"
#include "platform/core/Timers.h"

namespace qm {

/// In multiples of the earth's gravity.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// Reports the device's acceleration in every frame while it is enabled. A machine without the sensor reports nothing.
class Accelerometer : public Singleton<Accelerometer>, private Owner {
public:
    void setEnabled(bool enabled);
    /// Passes a reading to the listeners, if enabled.
    void report(Acceleration reading) const;

    Signal<Acceleration> readings;

private:
    bool enabled_ = false;
    TimerId poll_{};
};

} // namespace qm
