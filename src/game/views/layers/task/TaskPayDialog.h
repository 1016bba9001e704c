#pragma once

#include "game/views/public/layer/WindowDialog.h"
#include "util/Numbers.h"

#include <functional>
#include <optional>
#include <string>

namespace qm {

/// A dialog, laid out around its origin, that asks whether to pay premium money. Either button closes it, and so does a
/// touch that ends outside it. A player who can't pay is told so.
class TaskPayDialog : public WindowDialog {
protected:
    /// The buttons' captions are in the size of the shared dialogs unless one is given.
    TaskPayDialog(Amount price, std::function<void()> pay, std::optional<double> captionSize = {});

    /// In the markup of `ui::createRichText`.
    void addLine(const std::string& text, double y);
    /// A number in red, in that markup.
    static std::string inRed(Amount number);
};

} // namespace qm
