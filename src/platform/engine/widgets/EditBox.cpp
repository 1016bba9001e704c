/*
 * Edits one line of text, kept as UTF-32 with a caret that is an index into it. Input comes from
 * the keyboard through `type`, `compose` and `press`, or from a tap that places the caret. Each
 * path changes the text, the caret or the composition, and `refresh` then rebuilds the label, the
 * underline and the caret mark from them. New characters enter through `insert` alone, so its
 * filter and length limit hold for `setText` too. The focus is shared with the `Keyboard`
 * singleton: `beginEditing` takes it and `dropFocus` gives it back.
 */
#include "platform/engine/widgets/EditBox.h"

#include "platform/core/Utf8.h"
#include "platform/engine/nodes/Shapes.h"
#include "platform/engine/text/Clusters.h"
#include "platform/engine/text/Fonts.h"
#include "platform/engine/widgets/Keyboard.h"

#include <numeric>

namespace qm {
namespace {

constexpr double kMargin = 10;
constexpr double kDefaultFontSize = 22;
constexpr double kLargestFontShare = 0.62; // of the box's height
constexpr double kCaretWidth = 2;
constexpr double kBlinkPeriod = 1;

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

/// Where the cluster before `position` begins: the caret steps over an emoji of several characters whole.
std::size_t clusterBefore(std::u32string_view text, std::size_t position) {
    std::size_t begin = 0;
    // `clusterEnd` only goes forward, so the walk starts at 0. With clusters that end at 1, 3 and
    // 4, position 3 gives 1; position 0 gives 0.
    for (std::size_t next = 0; next < position; next = clusterEnd(text, next))
        begin = next;
    return begin;
}

} // namespace

EditBox::EditBox(Size size, std::string_view picture)
    : NineSlice(picture, size),
      area_(add<ClipNode>(size)),
      label_(area_.add<Label>()),
      placeholder_(area_.add<Label>()),
      underline_(area_.add<ColorLayer>(Color::white(), Size())),
      caretMark_(area_.add<ColorLayer>(Color::white(), Size())),
      touches_(listenTouches({.began = [this](const Touch& touch) { return containsWorldPoint(touch.location); },
                              .ended = [this](const Touch& touch) { tapAt(touch.location); },
                              .swallow = true})) {
    // `refresh` positions both labels by their left edge and vertical middle, which relies on this
    // anchor.
    label_.setAnchor(Anchor::left);
    placeholder_.setAnchor(Anchor::left);
    setCascadeOpacity(true);
    setTextStyle(kDefaultFontSize, Color::white());
    setTextArea({kMargin, 0, size.width - 2 * kMargin, size.height});
}

std::string EditBox::text() const {
    return utf8::encode(text_);
}

void EditBox::setText(std::string_view text) {
    text_.clear();
    caret_ = 0;
    insert(text);
}

void EditBox::setMaxLength(int characters) {
    maxLength_ = static_cast<std::size_t>(std::max(characters, 0));
    // Setting the text again trims it to the new limit and filters it by the current mode. It also
    // leaves the caret at the end.
    setText(text());
}

void EditBox::setInputFlag(InputFlag flag) {
    flag_ = flag;
    refresh();
}

void EditBox::setTextStyle(double fontSize, Color color) {
    label_.setFontSize(fittedFontSize(fontSize));
    for (Node* part : {static_cast<Node*>(&label_), &underline_, &caretMark_})
        part->setColor(color);
    refresh();
}

void EditBox::setPlaceholder(std::string_view text, double fontSize, Color color) {
    placeholder_.setText(text);
    placeholder_.setFontSize(fittedFontSize(fontSize));
    placeholder_.setColor(color);
    refresh();
}

void EditBox::setTextArea(const Rect& area) {
    area_.setPosition(area.origin());
    area_.setSize(area.size());
    refresh();
}

void EditBox::setAlignment(Align align) {
    align_ = align;
    refresh();
}

void EditBox::setTouchEnabled(bool enabled) {
    touches_.enabled = enabled;
    if (!enabled)
        dropFocus();
}

void EditBox::beginEditing() {
    if (editing_)
        return;
    Keyboard& keyboard = Keyboard::fun_Instance();
    // The other box ends first. Its `Ended` handler can run any code, even hide this box, so
    // `isShown` is asked afterwards.
    if (EditBox* other = keyboard.focus())
        other->endEditing();
    if (!isShown())
        return;
    editing_ = true;
    keyboard.setFocus(this);
    setUpdating(true);
    refresh();
    fire(EditEvent::Began);
}

void EditBox::endEditing() {
    if (!editing_)
        return;
    // The focus is free before the event fires, so a handler may begin another edit at once.
    dropFocus();
    fire(EditEvent::Ended);
}

void EditBox::returnKey() {
    if (!editing_)
        return;
    dropFocus();
    for (const EditEvent event : {EditEvent::Ended, EditEvent::Return})
        fire(event);
}

void EditBox::dropFocus() {
    // `exiting` and `setTouchEnabled` also call this on a box that is not being edited. Without
    // the test, such a box would take the focus from the one that is.
    if (!std::exchange(editing_, false))
        return;
    Keyboard::fun_Instance().setFocus(nullptr);
    setUpdating(false);
    compose({});
}

void EditBox::fire(EditEvent event) {
    // Asked for each event, since the `Ended` handler that `returnKey` runs may remove the box
    // before `Return` is due.
    if (onEvent && alive())
        onEvent(event);
}

void EditBox::tapAt(Vec2 worldPoint) {
    if (!containsWorldPoint(worldPoint))
        return;
    // Measured in the label's own space, so the amount by which a long text has slid is already
    // taken into account.
    const double x = label_.toLocal(worldPoint).x;
    // The caret goes to the edge between clusters nearest the tap.
    const std::vector<double> advances = advancesOf(text_);
    double before = 0;
    caret_ = 0;
    for (std::size_t next = 0; caret_ < text_.size(); caret_ = next) {
        next = clusterEnd(text_, caret_);
        const double after = std::accumulate(advances.begin() + caret_, advances.begin() + next, before);
        // With two clusters 10 wide and x at 14, the first middle, 5, lies before the tap and the
        // second, 15, does not, so the caret stops at 1. A tap beyond the last middle leaves it at
        // the end.
        if ((before + after) / 2 >= x)
            break;
        before = after;
    }
    if (textArea().empty())
        caret_ = text_.size();
    refresh();
    beginEditing();
}

void EditBox::type(std::string_view text) {
    const std::u32string before = text_;
    insert(text);
    // Input that the filter or the limit drops whole leaves the text as it was and fires nothing.
    if (text_ != before)
        fire(EditEvent::Changed);
}

void EditBox::insert(std::string_view text) {
    std::u32string added;
    for (const char32_t character : utf8::decode(text)) {
        if (mode_ == InputMode::Numeric ? character >= U'0' && character <= U'9' : !isControl(character))
            added += character;
    }
    text_.insert(caret_, added);
    std::size_t end = caret_ + added.size();
    if (maxLength_ > 0 && text_.size() > maxLength_) {
        // What lies beyond the greatest length is dropped in whole clusters, so that no emoji is cut.
        const std::size_t last = caret_ + (maxLength_ - std::min(maxLength_, text_.size() - added.size()));
        std::size_t kept = caret_;
        for (std::size_t next = caret_; next <= last; next = clusterEnd(text_, next))
            kept = next;
        text_.erase(kept, end - kept);
        end = kept;
    }
    caret_ = end;
    // Inserted text takes the place of an unfinished composition; this call also refreshes.
    compose({});
}

void EditBox::compose(std::string_view text) {
    composition_ = utf8::decode(text);
    refresh();
}

void EditBox::press(Key key) {
    // While it composes, the keys are the input method's.
    if (!composition_.empty())
        return;
    const std::size_t length = text_.size();
    switch (key) {
    case Key::Left:
        caret_ = clusterBefore(text_, caret_);
        break;
    case Key::Right:
        caret_ = caret_ < text_.size() ? clusterEnd(text_, caret_) : caret_;
        break;
    case Key::Home:
        caret_ = 0;
        break;
    case Key::End:
        caret_ = text_.size();
        break;
    case Key::Backspace: {
        const std::size_t begin = clusterBefore(text_, caret_);
        // `exchange` yields the old caret as the end of the range while moving the caret to its
        // beginning. At 0 nothing is erased.
        text_.erase(begin, std::exchange(caret_, begin) - begin);
        break;
    }
    case Key::Delete:
        if (caret_ < text_.size())
            text_.erase(caret_, clusterEnd(text_, caret_) - caret_);
        break;
    case Key::Enter:
        // Returns at once, because the handlers may have changed or removed the box, and
        // `dropFocus` has refreshed it already.
        return returnKey();
    }
    refresh();
    if (text_.size() != length)
        fire(EditEvent::Changed);
}

void EditBox::update(double seconds) {
    // Updates run only during an edit. A box that was hidden meanwhile gives up the focus here,
    // without an event.
    if (!isShown())
        return dropFocus();
    blinkTime_ = std::fmod(blinkTime_ + seconds, kBlinkPeriod);
    caretMark_.setVisible(blinkTime_ < kBlinkPeriod / 2);
}

std::string EditBox::shown(std::u32string_view characters) const {
    // One asterisk stands for each character, not each cluster, so indices into the shown text
    // match those into `text_`.
    return flag_ == InputFlag::Password ? std::string(characters.size(), '*') : utf8::encode(characters);
}

std::vector<double> EditBox::advancesOf(std::u32string_view characters) const {
    Fonts& fonts = Fonts::fun_Instance();
    return fonts.advances(fonts.face(label_.font()), utf8::decode(shown(characters)), label_.fontSize());
}

double EditBox::widthOf(std::u32string_view characters) const {
    return Label::widthOf(shown(characters), label_.fontSize());
}

double EditBox::fittedFontSize(double fontSize) const {
    // A box 40 high allows at most floor(24.8) = 24, so a request for 30 gives 24.
    return std::min(fontSize, std::floor(size().height * kLargestFontShare));
}

void EditBox::refresh() {
    const std::u32string before = text_.substr(0, caret_);
    label_.setText(shown(before + composition_ + text_.substr(caret_)));
    // The caret's width is set aside, so that it still fits in the area behind the last character.
    const double room = std::max(0.0, area_.size().width - kCaretWidth);
    const double middle = area_.size().height / 2;
    const double caretX = widthOf(before + composition_);

    // A text that is too long slides just far enough to keep the caret in sight.
    const double spare = room - label_.size().width;
    double left = spare >= 0 ? spare * shareBefore(align_) : 0;
    if (spare < 0 && editing_)
        left = std::clamp(std::clamp(label_.position().x, spare, 0.0), -caretX, room - caretX);
    label_.setPosition(left, middle);

    placeholder_.setVisible(label_.text().empty());
    placeholder_.setPosition((room - placeholder_.size().width) * shareBefore(align_), middle);

    const double height = label_.size().height;
    underline_.setPosition(left + widthOf(before), middle - height / 2);
    underline_.setSize({widthOf(composition_), 1});
    caretMark_.setPosition(left + caretX, middle - height / 2);
    caretMark_.setSize({kCaretWidth, height});
    caretMark_.setVisible(editing_);
    // Restarting the blink keeps the caret visible just after each key or tap.
    blinkTime_ = 0;
    if (editing_)
        Keyboard::fun_Instance().setCaretArea(caretMark_.worldBounds());
}

} // namespace qm
