#include "platform/engine/Accelerometer.h"

#include <SDL.h>

#include <array>

namespace qm {
namespace {

/// Nothing when there is no such sensor.
std::shared_ptr<SDL_Sensor> openSensor() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0)
        return nullptr;
    SDL_Sensor* sensor = nullptr;
    for (int i = 0; i < SDL_NumSensors() && !sensor; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
            sensor = SDL_SensorOpen(i);
    }
    return {sensor, [](SDL_Sensor* opened) {
                if (opened)
                    SDL_SensorClose(opened);
                SDL_QuitSubSystem(SDL_INIT_SENSOR);
            }};
}

} // namespace

void Accelerometer::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled)
        return;
    Timers::fun_Instance().cancel(poll_);
    const auto sensor = enabled ? openSensor() : nullptr;
    if (!sensor)
        return;
    // The timer holds the sensor, which so closes with it. It keeps the loop awake: not every system wakes it when the
    // sensor has news.
    poll_ = Timers::fun_Instance().every(*this, 0, [this, sensor](double) {
        std::array<float, 3> axes{};
        if (SDL_SensorGetData(sensor.get(), axes.data(), axes.size()) == 0)
            report({axes[0] / SDL_STANDARD_GRAVITY, axes[1] / SDL_STANDARD_GRAVITY, axes[2] / SDL_STANDARD_GRAVITY});
    });
}

void Accelerometer::report(Acceleration reading) const {
    if (enabled_)
        readings.emit(reading);
}

} // namespace qm
