#pragma once

#include "game/data/company/CompanyMainInfo.h"
#include "platform/engine/Node.h"

#include <optional>

namespace qm {

class CompanyLogic;
class CompanyMemberInfoLayer;
class CompanyMemberListLayer;
class CompanyMemberSortLayer;
struct CompanyManagerReply;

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
    void update_managerUI(const CompanyManagerReply& reply);

private:
    void closePanel();
    void sortBy(int order);
    void confirmManage(int id, int order, const std::string& rankName);

    CompanyLogic& logic_;
    Handle<CompanyMemberListLayer> list_;
    Handle<CompanyMemberInfoLayer> info_;
    Handle<CompanyMemberSortLayer> panel_;
};

} // namespace qm
