#pragma once

#include "game/logic/BackstageLogic.h"
#include "platform/engine/Node.h"

#include <cstddef>

namespace qm {

class CheckBox;
class EditBox;

/// Asks a new player, around its origin, for a name and a gender. After a refusal it stays open for another try.
class CreateRoleUILayer : public Node {
public:
    CreateRoleUILayer();

private:
    void addContract();
    void addNameField();
    void addGenderBoxes();
    void addCommitButton();

    void showSuggestion();
    void chooseGender(Gender chosen);
    void sparkle();
    void commit();

    Handle<EditBox> EditMessage;
    Handle<CheckBox> chbMan;
    Handle<CheckBox> chbWoman;
    Handle<Node> new_ef;
    Gender gender = Gender::Man;
    /// How often the dice was thrown.
    std::size_t throws_ = 0;
};

} // namespace qm
