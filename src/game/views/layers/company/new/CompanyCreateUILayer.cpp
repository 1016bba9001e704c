/*
 * Lets the player found a company once the conditions of a static table are met, or ask for the
 * list of companies to join. `addConditions` draws one line for each table row, `evaluate` records
 * in `createErrors` which rows are met and shows their ticks, and `create` reads those stored
 * results before it checks the name and sends the request. The stored results are as old as the
 * last `evaluate`, which runs at construction and again after the gold purchase.
 */
#include "game/views/layers/company/new/CompanyCreateUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/data/company/CompanyMainInfo.h"
#include "game/logic/CompanyLogic.h"
#include "game/logic/MenuLogic.h"
#include "game/logic/ShopLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/public/layer/DialogLayer.h"
#include "platform/native/ui/Toast.h"
#include "rules/CompanyRules.h"
#include "rules/WritingRules.h"

#include <functional>

namespace qm {
namespace {

constexpr Vec2 kPanel{480, 290};
constexpr Vec2 kTitle{480, 478};
constexpr Vec2 kHelp{480, 436};
constexpr Vec2 kNameField{480, 386};
constexpr double kFirstCondition = 326;
constexpr double kConditionPitch = 40;
constexpr double kTickX = 300;
constexpr double kExplanationX = 330;
constexpr Vec2 kOk{370, 140};
constexpr Vec2 kJoin{590, 140};

// These are `sysId` values of the condition table, used by `create` to pick the message for each
// unmet row. They have to match the table.
enum Condition { Level = 1, Coins = 2, Premium = 3 };

} // namespace

CompanyCreateUILayer::CompanyCreateUILayer(CompanyLogic& logic) : logic_(logic) {
    addPanel();
    addConditions();
    addButtons();
    // Has to come after `addConditions`, which creates the ticks that it shows or hides.
    evaluate();
}

void CompanyCreateUILayer::addPanel() {
    ui::createImage({.pic = "company_ui/create_bg.png", .pos = kPanel, .parent = this}).setTouchEnabled(true);
    ui::createLabel({.language = "company.create.title", .color = COLOR::FONT1, .pos = kTitle, .parent = this});
    ui::createLabel({.language = "company.create.edit_info", .color = COLOR::FONT2, .pos = kHelp, .parent = this});
    name_ = ui::createEditBox({.size = {300, 48},
                               .pic = "company_ui/name_bg.png",
                               .holder = {.txt = ui::textOf("company.create.edit_txt")},
                               .length = kLongestCompanyName,
                               .content = {.fontcolor = COLOR::FONT1},
                               .pos = kNameField,
                               .parent = this});
}

void CompanyCreateUILayer::addConditions() {
    double y = kFirstCondition;
    for (const CompanyCreateConditionRow& row : staticData().CompanyCreateConditionData) {
        // The empty box is always drawn and the tick lies at the same place over it, so hiding the
        // tick is enough to show a condition as unmet.
        ui::createSprite({.pic = "common/a_check_box_normal.png", .pos = {kTickX, y}, .scale = 0.8, .parent = this});
        // Keyed by `sysId`, not by position, so that `evaluate` finds the tick of a row whatever
        // the order of the table.
        ticks_[row.sysId] = ui::createSprite(
            {.pic = "common/a_check_box_active.png", .pos = {kTickX, y}, .scale = 0.8, .parent = this});
        ui::createLabel({.txt = row.explanation,
                         .size = 20,
                         .color = COLOR::FONT1,
                         .anchor = Anchor::left,
                         .pos = {kExplanationX, y},
                         .parent = this});
        // The lines run downwards in table order, the first three at 326, 286 and 246.
        y -= kConditionPitch;
    }
}

void CompanyCreateUILayer::addButtons() {
    ui::createButton({.stem = "common/btn/a_windowbtn",
                      .font = {{.txt = ui::textOf("char_que_ding"), .size = 24, .color = COLOR::FONT4}},
                      .pos = kOk,
                      .parent = this},
                     onRelease([this] { create(); }));
    ui::createButton({.stem = "common/btn/a_windowbtn",
                      .font = {{.txt = ui::textOf("company.create.join"), .size = 24, .color = COLOR::FONT4}},
                      .pos = kJoin,
                      .parent = this},
                     onRelease([this] {
                         playEffect(Effect::NormalCommit);
                         logic_.reqeust_companyList();
                     }));
}

// May be called again at any time after construction: it overwrites each result and sets each tick
// both ways, so a condition no longer met loses its tick.
void CompanyCreateUILayer::evaluate() {
    for (const CompanyCreateConditionRow& row : staticData().CompanyCreateConditionData) {
        const bool met = CompanyController::fun_IsConditionOk(row.needtype, row.num);
        createErrors[row.sysId] = {row.needtype, met};
        // `at` throws for an unknown key, so this loop relies on `addConditions` having gone
        // through the same table.
        ticks_.at(row.sysId)->setVisible(met);
    }
}

// Stops at the first obstacle, so the player sees one message at a time: level, coins, premium,
// then the name. Nothing is sent to the server until all of them pass.
void CompanyCreateUILayer::create() {
    playEffect(Effect::NormalCommit);
    // A row missing from the table counts as unmet. Without rows 1, 2 and 3 no company can be
    // created.
    const auto met = [this](int row) { return createErrors.contains(row) && createErrors.at(row).isFinish; };
    if (!met(Level))
        return ui::pop::show(ui::textOf("company.create.level_lack"));
    if (!met(Coins)) {
        // Both the dialog and the gold purchase can outlast this layer, so each callback that uses
        // `this` is wrapped in `whileAlive`. After a purchase the player has to confirm the
        // creation again, as only the ticks are renewed.
        DialogLayer::create().init(ui::textOf("company.create.gold_lack"), true,
                                   whileAlive([this](DialogLayer::Result result) {
                                       if (result != DialogLayer::Result::Ok)
                                           return;
                                       // The ticks are told again once the gold hand closes.
                                       fun_Notifier(LOGIC::MENU, LOGIC_ACTION::ShowBuyGold,
                                                    std::function<void()>(whileAlive([this] { evaluate(); })));
                                   }));
        return;
    }
    if (!met(Premium)) {
        // Needs no `whileAlive`, since the callback captures nothing of this layer. Unlike the
        // coins case, it does not evaluate the conditions again afterwards.
        DialogLayer::create().init(ui::textOf("company.create.money_lack"), true, [](DialogLayer::Result result) {
            if (result != DialogLayer::Result::Ok)
                return;
            // The parent node is set before the "Gold" view is shown, so that it is already in
            // place when that view opens.
            logic<ShopLogic>().set_ParentNode("MAIN");
            rootContainer().fun_Show("Gold");
        });
        return;
    }
    const std::string name = name_->text();
    // The empty name is tested on its own first, so that it gets its own message and not the one
    // about spaces.
    if (name.empty())
        return ui::pop::show(ui::textOf("company.create.name_empty"));
    if (!hasNoSpace(name))
        return ui::pop::show(ui::textOf("company.create.name_blank"));
    logic_.request_create(name);
}

} // namespace qm
