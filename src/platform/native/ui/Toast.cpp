/*
 * Keeps at most one message box in the engine's overlay, where it is found by its name, so no
 * pointer to it is stored. `show` removes the box that is there before it adds another. The box
 * counts down its own time with a timer, fades at the end and removes itself.
 */
#include "platform/native/ui/Toast.h"

#include "platform/core/Timers.h"
#include "platform/core/Utf8.h"
#include "platform/engine/Engine.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/widgets/RoundedBox.h"

namespace qm::ui::pop {
namespace {

constexpr char kName[] = "toast";
constexpr int kAboveBusyIndicator = 1;
constexpr double kFontSize = 24;
constexpr double kWrapWidth = 640;
constexpr Vec2 kPadding{28, 14};
constexpr Color kBackground{28, 16, 8, 225};
constexpr Color kTextColor{255, 240, 200};

// A text of 10 characters stays for 1.5 + 0.6 = 2.1 seconds; from 75 characters on, the limit of 6
// holds.
constexpr double kLeastSeconds = 1.5;
constexpr double kSecondsPerCharacter = 0.06;
constexpr double kMostSeconds = 6;
constexpr double kFadeSeconds = 0.3;

class Toast : public RoundedBox {
public:
    explicit Toast(std::string_view text)
        : RoundedBox(kBackground),
          label_(add<Label>(text, kFontSize)),
          secondsLeft_(
              std::min(kLeastSeconds + kSecondsPerCharacter * static_cast<double>(utf8::length(text)), kMostSeconds)) {
        label_.setColor(kTextColor);
        label_.setAlignment(Align::Center);
        if (label_.size().width > kWrapWidth)
            label_.setDimensions({kWrapWidth, 0});
        setSize({label_.size().width + 2 * kPadding.x, label_.size().height + 2 * kPadding.y});
        label_.setPosition(size().center());
        setPosition(windowSize().center());
        setName(kName);
        setZOrder(kAboveBusyIndicator);
        Timers::fun_Instance().every(
            *this, 0, [this](double seconds) { age(seconds); }, Pace::Real);
    }

    std::string_view text() const { return label_.text(); }

private:
    void age(double seconds) {
        secondsLeft_ -= seconds;
        // Full until the last 0.3 seconds; with 0.15 left it is 127.
        setOpacity(static_cast<int>(255 * std::min(1.0, secondsLeft_ / kFadeSeconds)));
        if (secondsLeft_ <= 0)
            removeFromParent();
    }

    Label& label_;
    double secondsLeft_;
};

// The cast is unchecked, so no other node directly in the overlay may bear this name.
Toast* current() {
    return static_cast<Toast*>(Engine::fun_Instance().overlay().childByName(kName));
}

} // namespace

void show(std::string_view text) {
    if (Toast* toast = current())
        toast->removeFromParent();
    // An empty text only takes the old message away.
    if (!text.empty())
        Engine::fun_Instance().overlay().add<Toast>(text);
}

// The view does not own its characters, so copy them if they have to outlast the toast.
std::string_view text() {
    const Toast* toast = current();
    return toast ? toast->text() : std::string_view();
}

} // namespace qm::ui::pop
