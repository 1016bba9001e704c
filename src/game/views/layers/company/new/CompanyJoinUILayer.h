#pragma once

#include "game/data/company/CompanyMainInfo.h"
#include "platform/engine/Node.h"

#include <functional>
#include <vector>

namespace qm {

class Button;
class CompanyLogic;
class Sprite;

/// A company open to an application, as a row of the join view: logo, name, level, members and announcement. A tap
/// selects it, or no longer.
class CompanyJoinBookItem : public Node {
public:
    static constexpr Size kSize{370, 115};

    CompanyJoinBookItem(const CompanyInfo& company, std::function<void(CompanyJoinBookItem&)> onToggle);

    int companyId() const { return companyId_; }
    bool isSelected() const { return selected_; }

private:
    void toggle();

    int companyId_;
    bool selected_ = false;
    Handle<Node> selection_;
    std::function<void(CompanyJoinBookItem&)> onToggle_;
};

/// The join view, a book of up to six companies of the last list, over the founding view. The player selects any of
/// them and applies to all with one request.
class CompanyJoinUILayer : public Layer {
public:
    explicit CompanyJoinUILayer(CompanyLogic& logic);

    /// Shows the companies of the list anew, none selected.
    void fun_Refresh();

private:
    void addButtons();
    void apply();
    void selectionChanged();

    CompanyLogic& logic_;
    Handle<Node> rows_;
    std::vector<Handle<CompanyJoinBookItem>> items_;
    Handle<Button> request_;
};

} // namespace qm
