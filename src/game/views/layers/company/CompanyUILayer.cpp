/*
 * Switches the company screen between its founding, join, info and staff views. `fun_Inited` sends
 * the first request, and the `show_` methods then bring up the view that fits. The founding and
 * join views are removed and built anew, while the info panel, the wheel and the staff page are
 * built once and then shown or hidden. Each `show_` method also sets where the way back leads: out
 * of the screen, or one view back.
 */
#include "game/views/layers/company/CompanyUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/logic/CompanyLogic.h"
#include "game/views/layers/company/info/CompanyInfoLayer.h"
#include "game/views/layers/company/member/CompanyMemberUILayer.h"
#include "game/views/layers/company/new/CompanyCreateUILayer.h"
#include "game/views/layers/company/new/CompanyJoinUILayer.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/task/TaskControlLayer.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/native/ui/Toast.h"
#include "util/Log.h"

namespace qm {
namespace {

/// The task board's wheel: in the order given, without a switch.
constexpr TaskControlLayer::Options kWheel{.homeX = 625, .withSwitch = false};
constexpr Vec2 kInfoPanel{300, 320};
// Both the plate of a wheel entry and the request that its tap sends are chosen by this type.
constexpr int kStaffList = 1;

struct WheelItem {
    std::string_view nameKey;
    int taskType;
};
constexpr WheelItem scrollItems[] = {{"company.wheel.staff", kStaffList}, {"company.wheel.dungeon", 2}};

/// An entry of the company's wheel; the staff list has the gold plate, the rest the grey one.
class CompanyControlItem : public WheelEntry {
public:
    CompanyControlItem(const WheelItem& item, std::function<void(int)> onTap)
        : WheelEntry(item.taskType, ui::textOf(item.nameKey),
                     {.stem = "quest3", .width = 229, .selectedWidth = 312, .namePlace = {70, 60}, .nameSize = 26}),
          onTap_(std::move(onTap)) {}

private:
    Pictures pictures() const override {
        if (id() == kStaffList)
            return WheelEntry::pictures();
        return {"task_ui/res/quest1_0_d.png", "task_ui/res/quest1_1_d.png", "task_ui/res/quest1_1_d.png"};
    }
    void tapped() override { onTap_(id()); }

    std::function<void(int)> onTap_;
};

} // namespace

CompanyUILayer::CompanyUILayer(CompanyLogic& logic) : BaseTitleBodyLayer(kScreen), logic_(logic) {
    returnTo("Main");
    ui::addBackdrop(*this, "store_ui/set_bg.jpg");
}

void CompanyUILayer::fun_Inited() {
    leaveIfRefused(userInfo().companyId > 0 ? logic_.request_Main() : logic_.request_sendCompany());
}

void CompanyUILayer::fun_exit(int tag) {
    // A private chat leaves the screen hidden; the way back builds a new one.
    stayIfAsked(tag);
    fun_onExitActionWith();
}

// Either view may never have been opened, hence the tests.
void CompanyUILayer::removeNewViews() {
    if (mCompanyCreateUILayer)
        mCompanyCreateUILayer->removeFromParent();
    if (mCompanyJoinUILayer)
        mCompanyJoinUILayer->removeFromParent();
}

void CompanyUILayer::show_creatUI() {
    // A founding view from an earlier call goes first, so there is at most one, and it starts
    // afresh.
    if (mCompanyCreateUILayer)
        mCompanyCreateUILayer->removeFromParent();
    mCompanyCreateUILayer = add<CompanyCreateUILayer>(logic_);
    returnTo(returnType);
}

void CompanyUILayer::show_joinUI() {
    if (mCompanyJoinUILayer)
        mCompanyJoinUILayer->removeFromParent();
    mCompanyJoinUILayer = add<CompanyJoinUILayer>(logic_);
    // The founding view may still lie underneath, so this one is lifted above it.
    mCompanyJoinUILayer->setZOrder(1);
    // The way back leads to a new founding view, and `show_creatUI` then resets it, so that the
    // next step back leaves the screen.
    returnTo(returnType, [this] {
        playEffect(Effect::CloseButton);
        mCompanyJoinUILayer->removeFromParent();
        show_creatUI();
    });
}

void CompanyUILayer::show_mainUI() {
    removeNewViews();
    // The wheel and the panel are made together here and nowhere else, so a panel that exists
    // means that the wheel may be used without a test.
    if (!mCompanyInfoLayer) {
        addWheel();
        mCompanyInfoLayer = addAt<CompanyInfoLayer>(kInfoPanel, logic_);
    } else {
        controllLayer->setVisible(true);
        mCompanyInfoLayer->setVisible(true);
    }
    mCompanyInfoLayer->update_purview();
    if (mCompanyMemberUILayer)
        mCompanyMemberUILayer->setVisible(false);
    // Replaces the step back to this view that the staff page had set.
    returnTo(returnType);
}

void CompanyUILayer::addWheel() {
    controllLayer = add<TaskControlLayer>(TASKTYPE::GOALTASK, kWheel);
    TaskControlLayer::Entries entries;
    for (const WheelItem& item : scrollItems)
        entries.push_back(std::make_unique<CompanyControlItem>(item, [this](int taskType) { wheelTapped(taskType); }));
    controllLayer->initNetData(std::move(entries));
    controllLayer->scrollToIndex(2);
    // Turning the wheel is only logged; requests are sent by a tap, through `wheelTapped`.
    controllLayer->itemChangeInvoke = [this](int entry) { cclog(this, "wheel entry %d", entry); };
}

void CompanyUILayer::wheelTapped(int taskType) {
    playEffect(Effect::NormalCommit);
    // The staff page does not open here: the tap only asks for the list, and `show_memberUI`
    // brings up the page.
    if (taskType == kStaffList)
        logic_.reqeust_memberList();
    else
        ui::pop::show(ui::textOf("company.wheel.closed"));
}

void CompanyUILayer::show_memberUI() {
    // The staff page can be asked for before the info panel and the wheel were ever built, so both
    // are tested.
    if (mCompanyInfoLayer)
        mCompanyInfoLayer->setVisible(false);
    if (controllLayer)
        controllLayer->setVisible(false);
    // Built once and kept; `update_UI` below brings a kept page up to date.
    if (!mCompanyMemberUILayer)
        mCompanyMemberUILayer = add<CompanyMemberUILayer>(logic_);
    mCompanyMemberUILayer->setVisible(true);
    mCompanyMemberUILayer->update_UI();
    returnTo(returnType, [this] {
        playEffect(Effect::CloseButton);
        show_mainUI();
    });
}

} // namespace qm
