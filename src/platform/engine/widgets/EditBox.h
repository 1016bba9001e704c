#pragma once

#include "platform/engine/nodes/NineSlice.h"
#include "platform/engine/text/Label.h"

#include <functional>
#include <string>
#include <vector>

namespace qm {

enum class Key;

enum class EditEvent { Began, Changed, Ended, Return };
enum class InputMode { Any, Numeric };
enum class InputFlag { None, Password };

/// One line of text that the player edits, on a stretched picture, anchored at its middle.
///
/// A tap begins an edit and fires `Began`. Each change of the text while it is edited fires `Changed`: a typed or
/// pasted text and the input method's commit (each one change), a backspace or a delete. The return key ends the edit
/// and fires `Ended` and `Return`; a touch elsewhere, or another box that begins, ends it with `Ended` alone, before
/// that touch acts. Moving the caret, an unfinished composition and `setText` fire nothing, and neither does an edit
/// that is dropped because the box is hidden or removed.
class EditBox : public NineSlice {
public:
    EditBox(Size size, std::string_view picture);

    std::string text() const;
    /// Control characters, and the clusters that reach beyond the greatest length, are dropped.
    void setText(std::string_view text);
    /// In characters; 0 for no limit.
    void setMaxLength(int characters);
    void setInputMode(InputMode mode) { mode_ = mode; }
    void setInputFlag(InputFlag flag);

    /// A size too large for the box is reduced.
    void setTextStyle(double fontSize, Color color);
    void setPlaceholder(std::string_view text, double fontSize, Color color);
    const std::string& placeholder() const { return placeholder_.text(); }
    /// Where in the box the text is shown; at first all of it but a margin. An empty area keeps it out of sight.
    void setTextArea(const Rect& area);
    Rect textArea() const { return area_.boundingBox(); }
    void setAlignment(Align align);

    void setTouchEnabled(bool enabled);
    void beginEditing();
    /// Ends the edit without the return key.
    void endEditing();

    std::function<void(EditEvent)> onEvent;

protected:
    void update(double seconds) override;
    void exiting() override { dropFocus(); }

private:
    friend class Keyboard;

    /// What the keyboard types: the text is inserted at the caret, and a change is told.
    void type(std::string_view text);
    void insert(std::string_view text);
    void compose(std::string_view text);
    void press(Key key);
    void returnKey();
    void tapAt(Vec2 worldPoint);
    void dropFocus();
    void fire(EditEvent event);

    std::string shown(std::u32string_view characters) const;
    /// Of each shown character, as `Fonts::advances` gives them.
    std::vector<double> advancesOf(std::u32string_view characters) const;
    double widthOf(std::u32string_view characters) const;
    double fittedFontSize(double fontSize) const;
    void refresh();

    Node& area_;
    Label& label_;
    Label& placeholder_;
    Node& underline_;
    Node& caretMark_;
    TouchListener& touches_;

    std::u32string text_;
    std::u32string composition_;
    std::size_t caret_ = 0;
    std::size_t maxLength_ = 0;
    InputMode mode_ = InputMode::Any;
    InputFlag flag_ = InputFlag::None;
    Align align_ = Align::Left;
    bool editing_ = false;
    double blinkTime_ = 0;
};

} // namespace qm
