#pragma once

#include "frame/base/BaseTitleBodyLayer.h"

namespace qm {

class CompanyCreateUILayer;
class CompanyInfoLayer;
class CompanyJoinUILayer;
class CompanyLogic;
class CompanyMemberUILayer;
class TaskControlLayer;

/// The company: for a player without one, the founding view and the join view over it; for a member, the info panel
/// with the side wheel, or the staff page. The logic tells it which view to show on each answer. It is built anew for
/// each visit, and left hidden only for a private chat.
class CompanyUILayer : public BaseTitleBodyLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "Company"};

    explicit CompanyUILayer(CompanyLogic& logic);

    /// Asks for the main data of a member, else whether the server knows the player in a company.
    void fun_Inited() override;

    void show_creatUI();
    void show_joinUI();
    void show_mainUI();
    void show_memberUI();

    bool hasMainOrMemberView() const { return mCompanyInfoLayer || mCompanyMemberUILayer; }
    CompanyInfoLayer* infoLayer() const { return mCompanyInfoLayer.get(); }
    CompanyJoinUILayer* joinLayer() const { return mCompanyJoinUILayer.get(); }
    CompanyMemberUILayer* memberLayer() const { return mCompanyMemberUILayer.get(); }

private:
    void fun_exit(int tag) override;

    void addWheel();
    void wheelTapped(int taskType);
    void removeNewViews();

    CompanyLogic& logic_;
    Handle<TaskControlLayer> controllLayer;
    Handle<CompanyInfoLayer> mCompanyInfoLayer;
    Handle<CompanyMemberUILayer> mCompanyMemberUILayer;
    Handle<CompanyCreateUILayer> mCompanyCreateUILayer;
    Handle<CompanyJoinUILayer> mCompanyJoinUILayer;
};

} // namespace qm
