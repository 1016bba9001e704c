#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <string>

namespace qm {

class EditBox;

/// The rename popup over the profile: a field for the new name, a die that suggests free names, and OK, which checks
/// the name and the price before it hands the name on and hides. A tap beside it hides it too. It is made once and
/// shown again.
class ChangeNameLayer : public Layer {
public:
    explicit ChangeNameLayer(std::function<void(const std::string&)> commit);

    void Show();
    void Hide();
    /// Puts the suggestion at `nameIndex` into the field, if there is one.
    void changeName();

private:
    void addPanel();
    void roll();
    void submit();
    void hide();

    std::function<void(const std::string&)> commit_;
    Handle<EditBox> input_;
    /// The place of the suggestion shown last, from 1.
    int nameIndex = 1;
};

} // namespace qm
