#pragma once

#include "game/data/company/CompanyMainInfo.h"
#include "platform/engine/Node.h"
#include "rules/NetModule.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm {

class CompanyLogic;
class CompanyMemberInfoLayer;
class CompanyMemberListLayer;
class SortPicker;

/// The staff page: the member list on the left, the selected member on the right, and the small panels that sort the
/// list and, for the president, manage a member.
class CompanyMemberUILayer : public Layer {
public:
    explicit CompanyMemberUILayer(CompanyLogic& logic);

    /// The list anew from the records.
    void update_UI();
    void update_infoUI(const CompanyController::Member& member);
    void show_sortUI();
    void show_managerUI(int id);
    /// Shows a manage request that the server carried out, which the records hold by then.
    void update_managerUI(const NetModule::company::CompanyManagerReply& reply);

private:
    void openPanel(std::vector<std::string> names, std::function<void(int order)> onChosen);
    void closePanel();
    void sortBy(int order);
    void confirmManage(int id, int order, const std::string& rankName);

    CompanyLogic& logic_;
    Handle<CompanyMemberListLayer> list_;
    Handle<CompanyMemberInfoLayer> info_;
    /// The sort orders, or the manage orders of one member.
    Handle<SortPicker> panel_;
};

} // namespace qm
