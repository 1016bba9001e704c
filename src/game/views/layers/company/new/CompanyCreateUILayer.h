#pragma once

#include "platform/engine/Node.h"

#include <map>

namespace qm {

class CompanyLogic;
class EditBox;
class Sprite;

/// The founding view: the conditions, each ticked when the player meets it, the name field and the buttons to found
/// a company and to look for one to join. Its only state is the last evaluation of the conditions and the name typed.
class CompanyCreateUILayer : public Layer {
public:
    explicit CompanyCreateUILayer(CompanyLogic& logic);

private:
    struct Result {
        int type = 0;
        bool isFinish = false;
    };

    void addPanel();
    void addConditions();
    void addButtons();
    /// Ticks the conditions that the player meets now.
    void evaluate();
    void create();

    CompanyLogic& logic_;
    Handle<EditBox> name_;
    std::map<int, Handle<Sprite>> ticks_;
    /// By condition row.
    std::map<int, Result> createErrors;
};

} // namespace qm
