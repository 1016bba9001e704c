/*
 * Hands SDL's events to the parts of the engine that they concern. The left mouse button and
 * fingers on a touch screen both become touches in world coordinates, told apart by their ids.
 * Window and renderer events cancel touches or make the canvas forget what it has shown, and what
 * is left goes to the keyboard.
 */
#include "platform/host/Input.h"

#include "platform/engine/Accelerometer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/draw/Canvas.h"
#include "platform/engine/draw/Display.h"
#include "platform/engine/widgets/Keyboard.h"

#include <SDL.h>

namespace qm {
namespace {

/// No finger has this id.
constexpr int kMouse = -1;

void feedMouse(Engine& engine, const SDL_Event& event) {
    // Motion has to be dealt with first, because the button fields below are valid only for button
    // events. It is passed on whether or not a button is down.
    if (event.type == SDL_MOUSEMOTION)
        return engine.touches().move(kMouse, engine.display().toWorld(Vec2(event.motion.x, event.motion.y)));
    if (event.button.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 point = engine.display().toWorld(Vec2(event.button.x, event.button.y));
    if (event.type == SDL_MOUSEBUTTONDOWN)
        engine.touches().begin(kMouse, point);
    else
        engine.touches().end(kMouse, point);
}

void feedFinger(Engine& engine, const SDL_TouchFingerEvent& event) {
    // A touchpad has fingers too, but it moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(engine.display().window(), &width, &height);
    // SDL gives a finger's place as a share of the window, so 0.5 in a window 960 wide becomes
    // 480, in the same units as the mouse.
    const Vec2 point = engine.display().toWorld({event.x * width, event.y * height});
    // SDL's finger ids have 64 bits. The mask keeps the low 31, so the result can't be negative
    // and never equals kMouse.
    const int finger = static_cast<int>(event.fingerId & INT_MAX);
    if (event.type == SDL_FINGERDOWN)
        engine.touches().begin(finger, point);
    else if (event.type == SDL_FINGERMOTION)
        engine.touches().move(finger, point);
    else
        engine.touches().end(finger, point);
}

/// A desktop has no accelerometer: this key stands for a shake of the device.
constexpr SDL_Keycode kShakeKey = SDLK_F2;
constexpr double kKeyShake = 2.5;

} // namespace

void feedInput(const SDL_Event& event) {
    Engine& engine = Engine::fun_Instance();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        return feedMouse(engine, event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return feedFinger(engine, event.tfinger);
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        // The release may now go to another window, which would leave a touch held down here.
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return engine.touches().cancelAll();
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The window may have lost what it showed, and a frame at rest would not be drawn again.
            return engine.canvas().forgetShown();
        default:
            return;
        }
    // The renderer has lost the contents of its targets, so the next frame must be drawn even if
    // nothing in it has changed.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        return engine.canvas().forgetShown();
    case SDL_KEYDOWN:
        // Holding the key gives a single shake; its repeats go on to the keyboard like other keys.
        if (event.key.keysym.sym == kShakeKey && event.key.repeat == 0)
            return Accelerometer::fun_Instance().report({kKeyShake, 0, 0});
        return Keyboard::fun_Instance().handle(event);
    default:
        return Keyboard::fun_Instance().handle(event);
    }
}

} // namespace qm
