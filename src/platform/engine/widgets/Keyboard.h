#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Handle.h"
#include "platform/core/Run.h"

#include <string_view>

union SDL_Event;

namespace qm {

class EditBox;

enum class Key { Left, Right, Home, End, Backspace, Delete, Enter };

/// Carries keys and the input method's texts to the one edit box that is being edited. Without one it does nothing.
class Keyboard : public Singleton<Keyboard>, Owner {
public:
    Keyboard();
    ~Keyboard() override;

    /// The host hands on the window's events; those that are not the keyboard's are ignored.
    void handle(const SDL_Event& event);

    /// Inserts a text at the caret, as typing, pasting and the input method's commit do.
    void type(std::string_view text);
    /// Shows the input method's unfinished text at the caret; an empty one takes it away.
    void compose(std::string_view text);
    void press(Key key);

    EditBox* focus() const { return focus_.get(); }

private:
    friend class EditBox;

    void setFocus(EditBox* box);
    /// Tells the input method where to put its candidates: beside this rectangle of the world.
    void setCaretArea(const Rect& area);

    Handle<EditBox> focus_;
    /// Whether the window has been asked for text.
    bool takingText_ = false;
};

} // namespace qm
