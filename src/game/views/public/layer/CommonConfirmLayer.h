#pragma once

#include "platform/engine/widgets/Button.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

enum class ConfirmType { Ok = 0, OkCancel = 1 };

struct ConfirmOptions {
    ConfirmType type = ConfirmType::Ok;
    std::function<void()> cancelFunc;
    /// Whether a tap beside the panel closes the dialog; by default only when it has no cancel button.
    std::optional<bool> maskClose;
    /// Sets the lines of a long message flush left, not centred.
    bool msgMultiLine = false;
    /// Empty for the usual captions.
    std::string btnOkText;
    std::string btnCancelText;
};

/// The modal confirm box of the feature screens, laid out on the design area. A button runs its callback, and then
/// removes the dialog: `add<CommonConfirmLayer>().init(text, [this] { buy(); }, {.type = ConfirmType::OkCancel});`
class CommonConfirmLayer : public Layer {
public:
    /// The panel, 556 x 415, for the caller's own content.
    Handle<ImageView> bg;
    Handle<Label> message;
    Handle<Button> btnOk;
    Handle<Button> btnCancel;

    CommonConfirmLayer();

    CommonConfirmLayer& init(std::string_view text, std::function<void()> okFunc = {}, ConfirmOptions options = {});

private:
    Button& addButton(std::string_view caption, Vec2 place, std::string_view sound, std::function<void()> callback);

    bool maskClose_ = false;
};

} // namespace qm
