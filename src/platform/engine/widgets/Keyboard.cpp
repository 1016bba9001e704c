/*
 * Routes SDL events to the edit box that has the focus: committed and pasted text to `type`,
 * unfinished input-method text to `compose`, and the keys of a table to `press`. The box sets the
 * focus itself through `setFocus`, which also starts or stops SDL's text input. While that runs,
 * the box reports its caret's rectangle on each refresh, for the input method's candidates.
 */
#include "platform/engine/widgets/Keyboard.h"

#include "platform/core/Diagnostics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/draw/Display.h"
#include "platform/engine/widgets/EditBox.h"

#include <SDL.h>
#include <tuple>

namespace qm {
namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
};

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

} // namespace

Keyboard::Keyboard() {
    // An edit ends before the tap that ends it reaches any node, so that a button finds the edit's result.
    Engine::fun_Instance().touches().observers.connect(*this, [this](TouchPhase phase, const Touch& touch) {
        if (phase == TouchPhase::Began && focus_ && !focus_->containsWorldPoint(touch.location))
            focus_->endEditing();
    });
    // Lets SDL send long compositions whole, as `SDL_TEXTEDITING_EXT`, instead of in the fixed
    // buffer of `SDL_TEXTEDITING`.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
}

Keyboard::~Keyboard() {
    if (takingText_)
        SDL_StopTextInput();
}

void Keyboard::handle(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) {
        type(event.text.text);
    } else if (event.type == SDL_TEXTEDITING) {
        compose(event.edit.text);
    } else if (event.type == SDL_TEXTEDITING_EXT) {
        // Unlike the text of the other two events, this one is on the heap and the receiver must
        // free it.
        compose(SdlText(event.editExt.text, SDL_free).get());
    } else if (event.type == SDL_KEYDOWN && isPaste(event.key.keysym)) {
        // SDL returns a copy of the clipboard that the caller frees. The temporary lives until
        // `type` has returned.
        type(SdlText(SDL_GetClipboardText(), SDL_free).get());
    } else if (event.type == SDL_KEYDOWN) {
        for (const auto& [code, key] : kKeys) {
            if (code == event.key.keysym.sym)
                press(key);
        }
    }
}

void Keyboard::type(std::string_view text) {
    if (focus_)
        std::ignore = guarded([&] { focus_->type(text); });
}

void Keyboard::compose(std::string_view text) {
    if (focus_)
        focus_->compose(text);
}

void Keyboard::press(Key key) {
    if (focus_)
        std::ignore = guarded([&] { focus_->press(key); });
}

void Keyboard::setFocus(EditBox* box) {
    focus_ = box;
    // Without a window a box can still have the focus and take text through `type`, but SDL is not
    // asked for any.
    takingText_ = box && Engine::fun_Instance().display().window();
    if (takingText_)
        SDL_StartTextInput();
    else if (Engine::fun_Instance().display().window())
        SDL_StopTextInput();
}

void Keyboard::setCaretArea(const Rect& area) {
    if (!takingText_)
        return;
    const Display& display = Engine::fun_Instance().display();
    const Vec2 topLeft = display.toWindow(area.at(Anchor::topLeft));
    // Both corners are converted, so the extent is in window units as well.
    const Vec2 extent = display.toWindow(area.at(Anchor::bottomRight)) - topLeft;
    SDL_Rect rect{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(extent.x),
                  static_cast<int>(extent.y)};
    SDL_SetTextInputRect(&rect);
}

} // namespace qm
