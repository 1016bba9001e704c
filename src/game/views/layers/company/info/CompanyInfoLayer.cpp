/*
 * Shows the player's own company and sends what the player does there to the logic as requests.
 * The constructor first builds every part, then fills them through the update methods, which read
 * the shared company records afresh on each call. A tap changes no record here: the logic sends
 * the request, and when the answer is in the records it calls the matching update or show method.
 * The donation, event, applicant and logo panels open as children above this layer, one of each
 * kind at a time, and are reached through handles that are tested first, since a panel may already
 * be closed.
 */
#include "game/views/layers/company/info/CompanyInfoLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/data/company/CompanyMainInfo.h"
#include "game/logic/CompanyLogic.h"
#include "game/nethandle/CompanyNetHandle.h"
#include "game/views/layers/company/info/CompanyAddPlayerLayer.h"
#include "game/views/layers/company/info/CompanyDonateLayer.h"
#include "game/views/layers/company/info/CompanyEventLayer.h"
#include "game/views/layers/company/info/CompanyGift.h"
#include "game/views/layers/company/info/CompanyLogoLayer.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/public/layer/ButtonLayer.h"
#include "game/views/public/layer/DialogLayer.h"
#include "game/views/public/node/ItemIntro.h"
#include "platform/native/ui/Toast.h"
#include "rules/CompanyRules.h"
#include "rules/WritingRules.h"
#include "util/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace qm {
namespace {

// Where each of the four panels opened from here is placed, in this layer's coordinates.
constexpr Vec2 kPanels{180, -30};
constexpr double kLeft = -250;
constexpr double kButtonsX = 190;
constexpr double kHeaderY = 214;
constexpr double kNameY = 140;
constexpr double kLevelY = 62;
constexpr double kFundsY = 6;
constexpr double kNoticeY = -50;
constexpr double kGiftY = -142;
constexpr Vec2 kLeave{190, -205};
constexpr double kGiftPitch = 90;
// Further rewards of the welfare bag are not drawn, so the order in which companyGifts lists them
// decides what the player sees.
constexpr std::size_t kGiftsShown = 3;
constexpr Size kNoticeArea{335, 60};
constexpr double kWelfarePropScale = 0.8;
// The fields left out keep their defaults: framed, with a count, and with a picture zoom of 1.
constexpr CompanyGiftLook kGiftLook{.frameScale = 0.7};

// Gives the live record and not a copy, so each call sees what the last answer from the server
// left there.
const CompanyInfo& company() {
    return companyInfo().CompanyInfo;
}

Label& caption(Node& parent, std::string_view key, Vec2 place) {
    return ui::createLabel(
        {.language = key, .size = 20, .color = COLOR::FONT1, .anchor = Anchor::left, .pos = place, .parent = &parent});
}

// The click sound is not part of this helper; the callback plays it.
Button& windowButton(Node& parent, std::string_view key, Vec2 place, std::function<void()> onTap) {
    return ui::createButton({.stem = "common/btn/a_normalbtn",
                             .font = {{.txt = ui::textOf(key), .size = 22, .color = COLOR::FONT4}},
                             .pos = place,
                             .parent = &parent},
                            onRelease(std::move(onTap)));
}

} // namespace

CompanyInfoLayer::CompanyInfoLayer(CompanyLogic& logic) : logic_(logic) {
    ui::createImage({.pic = "company_ui/info_bg.png", .parent = this}).setTouchEnabled(true);
    // The add methods must come before the updates, which write through the handles that these
    // fill: update_levelup, for one, needs the level, member and funds labels, the bar and the
    // gift row.
    addHeader();
    addLevel();
    addFunds();
    addNotice();
    addWelfare();
    update_announcement();
    update_levelup();
    update_purview();
}

void CompanyInfoLayer::addHeader() {
    ui::createLabel({.language = "company.summary.title", .color = COLOR::FONT1, .pos = {0, kHeaderY}, .parent = this});
    ui::createButton({.norPic = "company_ui/trend_n.png", .pos = {150, kHeaderY}, .parent = this}, onRelease([this] {
                         playEffect(Effect::NormalCommit);
                         logic_.request_eventList();
                     }));
    Button& applicants =
        ui::createButton({.norPic = "company_ui/jop_n.png", .pos = {226, kHeaderY}, .parent = this}, onRelease([this] {
                             playEffect(Effect::NormalCommit);
                             logic_.request_addPlayerList();
                         }));
    // A child of the applicants button, so it is hidden along with it. Whether it shows on a
    // visible button depends on the number of applicants, which update_purview checks.
    badge_ = ui::createSprite(
        {.pic = "top_ui/msg_new.png", .pos = applicants.size().at(Anchor::topRight), .parent = &applicants});
    // Whatever is put in managing_ is shown or hidden by update_purview according to the player's
    // rank. A new control for running the company belongs in this list too.
    managing_.emplace_back(applicants);

    logo_ = ui::createSprite(
        {.pic = companyLogoPath(company().logo()), .pos = {-200, kNameY}, .scale = 0.7, .parent = this});
    name_ = ui::createLabel({.txt = company().name,
                             .size = 26,
                             .color = COLOR::FONT1,
                             .maxWidth = 220,
                             .anchor = Anchor::left,
                             .pos = {-150, kNameY + 20},
                             .parent = this});
    ui::createSprite({.pic = "company_ui/member_icon.png", .pos = {-136, kNameY - 20}, .parent = this});
    // Created without text; showMembers fills it in.
    members_ = ui::createLabel(
        {.size = 20, .color = COLOR::FONT2, .anchor = Anchor::left, .pos = {-116, kNameY - 20}, .parent = this});
    managing_.emplace_back(windowButton(*this, "company.create.logo", {kButtonsX, kNameY}, [this] { openLogos(); }));
}

void CompanyInfoLayer::addLevel() {
    caption(*this, "company.summary.exp", {kLeft, kLevelY});
    level_ = ui::createLabel(
        {.size = 20, .color = COLOR::FONT2, .anchor = Anchor::left, .pos = {-164, kLevelY}, .parent = this});
    ui::createSprite({.pic = "company_ui/a_exp_bar0.png", .pos = {-8, kLevelY}, .scale = 0.6, .parent = this});
    exp_ =
        ui::createLoadingBar({.pic = "company_ui/a_exp_bar1.png", .pos = {-8, kLevelY}, .scale = 0.6, .parent = this});
    Button& levelUp = ui::createButton(
        {.norPic = "company_ui/levelup_n.png", .pos = {kButtonsX, kLevelY}, .parent = this}, onRelease([this] {
            playEffect(Effect::NormalCommit);
            this->levelUp();
        }));
    ui::createSprite({.pic = "company_ui/levelup_icon.png", .pos = {24, 27}, .parent = &levelUp});
    managing_.emplace_back(levelUp);
}

void CompanyInfoLayer::addFunds() {
    caption(*this, "company.summary.gold", {kLeft, kFundsY});
    ui::createSprite({.pic = "common/coin.png", .pos = {-146, kFundsY}, .scale = 0.8, .parent = this});
    funds_ = ui::createLabel(
        {.size = 20, .color = COLOR::FONT2, .anchor = Anchor::left, .pos = {-124, kFundsY}, .parent = this});
    // Not entered in managing_, so members of any rank see it.
    windowButton(*this, "lchar_gong_xian", {kButtonsX, kFundsY}, [this] {
        playEffect(Effect::NormalCommit);
        // An open panel is removed before the new one takes over the handle; otherwise the old one
        // would stay on screen with nothing here able to reach it.
        if (mCompanyDonateLayer)
            mCompanyDonateLayer->removeFromParent();
        mCompanyDonateLayer = addAt<CompanyDonateLayer>(kPanels, logic_);
        // Lifts the panel over the layer's own parts, which are added at lower orders.
        mCompanyDonateLayer->setZOrder(10);
    });
}

void CompanyInfoLayer::addNotice() {
    caption(*this, "company.summary.notice", {kLeft, kNoticeY + 20});
    notice_ = ui::createLabel({.size = 16,
                               .color = COLOR::FONT2,
                               .dimensions = {kNoticeArea.width, kNoticeArea.height},
                               .anchor = Anchor::topLeft,
                               .pos = {kLeft, kNoticeY},
                               .parent = this});
    // The pencil, the edit box and the icon share this node, so that one entry in managing_ hides
    // them all.
    Node& edit = addAt({kButtonsX, kNoticeY});
    ui::createButton({.norPic = "company_ui/pencil_n.png", .parent = &edit});
    noticeBox_ = ui::createEditBox({.size = {56, 49},
                                    .pic = "company_ui/editbtn_n.png",
                                    .length = kLongestAnnouncement,
                                    .content = {.fontsize = 16, .fontcolor = COLOR::FONT2},
                                    .parent = &edit});
    // What is typed shows where the announcement stands, which makes room for it meanwhile.
    const Vec2 boxCorner = Vec2{kButtonsX, kNoticeY} - noticeBox_->size().center();
    // The text area is given relative to the box's lower left corner. The box is 56 by 49 around
    // {190, -50}, so its corner is {162, -74.5}; the announcement's lower left is {-250, -110},
    // which makes the area start at {-412, -35.5}.
    noticeBox_->setTextArea({Vec2{kLeft, kNoticeY - kNoticeArea.height} - boxCorner, kNoticeArea});
    noticeBox_->onEvent = [this](EditEvent event) {
        // The announcement goes out once, when the edit ends, and only if it was changed: sent at each keystroke,
        // it would be its first character alone.
        if (event == EditEvent::Began) {
            playEffect(Effect::NormalCommit);
            notice_->setVisible(false);
            noticeBox_->setText(company().announcement);
            // Cleared after setText, so that filling in the present announcement cannot count as a
            // change by the player.
            noticeChanged_ = false;
        } else if (event == EditEvent::Changed) {
            noticeChanged_ = true;
        } else if (event == EditEvent::Ended) {
            // Reads the flag and clears it in one step. The flag records that something was typed,
            // not that the text differs, so a text typed back to its old wording is still sent.
            // The box may be emptied only after noticeEdited has read it.
            if (std::exchange(noticeChanged_, false))
                noticeEdited();
            noticeBox_->setText("");
            notice_->setVisible(true);
        }
    };
    ui::createSprite({.pic = "company_ui/edit_icon.png", .pos = {0, 0}, .parent = &edit, .z = 1});
    managing_.emplace_back(edit);
}

// Sends the typed announcement, or shows a toast and sends nothing if isAnnouncement refuses it.
// In that case the typed text is lost, because the end of the edit empties the box.
void CompanyInfoLayer::noticeEdited() {
    const std::string text = noticeBox_->text();
    if (!isAnnouncement(text))
        return ui::pop::show(ui::textOf("company.summary.notice_long"));
    // The panel shows the new announcement once the server has taken it.
    logic_.reqeust_setAnnouncement(text);
    noticeBox_->setText("");
}

void CompanyInfoLayer::addWelfare() {
    caption(*this, "company.summary.gift", {kLeft, kGiftY});
    // Only the empty row is made here; initGift fills it when update_levelup runs.
    giftItems = addAt({-110, kGiftY});
    showClaim();
    ui::createButton({.norPic = "company_ui/quit.png", .pos = kLeave, .parent = this}, onRelease([this] {
                         playEffect(Effect::NormalCommit);
                         leave();
                     }));
}

// Replaces the whole button, since its picture, caption and tag all depend on whether the gift can
// be claimed. The state comes from the player's record, so that must be up to date before the
// call.
void CompanyInfoLayer::showClaim() {
    if (claim_)
        claim_->removeFromParent();
    const bool claimable = companyInfo().PlayerCompany->isGetGift == 1;
    // Tag 0 marks a gift that can be claimed and 1 one that cannot; the tap handler goes by the
    // tag.
    claim_ = ui::createButton({.norPic = claimable ? "common/btn/a_normalbtn_n.png" : "common/btn/a_windowbtn_d.png",
                               .font = {{.txt = ui::textOf(claimable ? "lchar_ling_qu" : "lchar_yi_ling_qu"),
                                         .size = 22,
                                         .color = COLOR::FONT4}},
                               .size = Size{140, 54},
                               .tag = claimable ? 0 : 1,
                               .pos = {kButtonsX, kGiftY},
                               .parent = this},
                              onRelease([this] {
                                  playEffect(Effect::NormalCommit);
                                  if (claim_->tag() == 0)
                                      logic_.request_getGift();
                                  else if (!claimedHere_)
                                      ui::pop::show(ui::textOf("company.summary.gift_tomorrow"));
                              }));
}

// Clears the row first, so a null gift leaves it empty and a repeated call does not pile up icons.
void CompanyInfoLayer::initGift(const GiftBagRow* gift) {
    giftItems->removeAllChildren();
    if (!gift)
        return;
    const std::vector<RewardTuple> props = companyGifts(*gift, kWelfarePropScale);
    for (std::size_t k = 0; k < std::min(kGiftsShown, props.size()); ++k) {
        // The places are 0, 90 and 180 from the row's origin at -110, which is -110, -20 and 70 on
        // the panel, left of the claim button.
        const Vec2 place{kGiftPitch * static_cast<double>(k), 0};
        const Node& cell = addCompanyGift(*giftItems, place, props[k], kGiftLook);
        // A touch area of the drawn gift's size lies over the icon and carries the name and remark
        // for the intro.
        auto& hold = giftItems->addAt<ButtonLayer>(place);
        hold.initSize(cell.boundingBox().size());
        hold.title = props[k].name;
        hold.intro = props[k].remark;
        hold.introLook = kRewardIntroLook;
        hold.enabled_ShowIntro(*this, {40, 40}, 20);
    }
}

void CompanyInfoLayer::showMembers() {
    members_->setText(fmt::format("{}/{}", company().memberAmount, company().memberLimit()));
}

// Must run again whenever the rank, the applicant count or the member count changes, as nothing
// here watches the records.
void CompanyInfoLayer::update_purview() {
    const bool runs = companyInfo().mayRun();
    for (const Handle<Node>& node : managing_)
        node->setVisible(runs);
    // A missing applicant count is taken as 0, so the badge stays hidden.
    badge_->setVisible(runs && company().addPlayerCount.value_or(0) > 0);
    showMembers();
    showClaim();
}

// Runs once the new logo is in the records. The picker is closed here and not at the choice, so it
// stays open until the answer comes.
void CompanyInfoLayer::update_logo() {
    logo_->setPicture(companyLogoPath(company().logo()));
    if (mCompanyLogoLayer)
        mCompanyLogoLayer->removeFromParent();
}

void CompanyInfoLayer::update_announcement() {
    const std::string& text = company().announcement;
    // An empty announcement is replaced by a grey placeholder. The colour is set on both paths, so
    // that the grey does not stay when a real text follows.
    notice_->setText(text.empty() ? ui::textOf("company.summary.no_notice") : text);
    notice_->setColor(text.empty() ? COLOR::GRAY : COLOR::FONT2);
}

// Relies on the player's record already showing the gift as taken; the flag set here only silences
// taps on the greyed button.
void CompanyInfoLayer::update_getGift() {
    claimedHere_ = true;
    showClaim();
}

void CompanyInfoLayer::update_exp() {
    funds_->setText(company().circulatingMoney);
    const CompanyLevelRow* row = company().levelRow();
    const Amount needExp = row ? row->needExp : 0;
    // Without a level row, or with a need of 0, the bar is full and the division by zero is
    // avoided. Otherwise 250 of 1000 gives 25; the casts keep the fraction that a division of
    // whole numbers would drop.
    exp_->setPercent(needExp <= 0 ? 100
                                  : static_cast<double>(company().companyEXP) / static_cast<double>(needExp) * 100);
    if (mCompanyDonateLayer)
        mCompanyDonateLayer->update_exp();
}

// Refreshes what is shown for the level: its number, the member limit, the exp needed and the
// welfare gift. If the level or its gift bag has no static row, the welfare row is emptied.
void CompanyInfoLayer::update_levelup() {
    level_->setText("Lv." + std::to_string(company().companyLevel));
    showMembers();
    update_exp();
    const CompanyLevelRow* row = company().levelRow();
    initGift(row ? staticData().GiftBagData.find(row->welFare) : nullptr);
}

void CompanyInfoLayer::show_event(const NetModule::company::CompanyEventListReply& reply) {
    if (mCompanyEventLayer)
        mCompanyEventLayer->removeFromParent();
    mCompanyEventLayer = addAt<CompanyEventLayer>(kPanels, reply);
    mCompanyEventLayer->setZOrder(10);
}

void CompanyInfoLayer::show_addPlayerLayer() {
    // Brings the badge and the member count up to date with the records before the list opens.
    update_purview();
    if (mCompanyAddPlayerLayer)
        mCompanyAddPlayerLayer->removeFromParent();
    mCompanyAddPlayerLayer = addAt<CompanyAddPlayerLayer>(kPanels, logic_);
    mCompanyAddPlayerLayer->setZOrder(10);
}

void CompanyInfoLayer::getDonateCallback() {
    // The answer may arrive after the player has closed the panel, and then there is nothing to
    // refresh.
    if (mCompanyDonateLayer)
        mCompanyDonateLayer->getDonateCallback();
}

void CompanyInfoLayer::openLogos() {
    playEffect(Effect::NormalCommit);
    if (mCompanyLogoLayer)
        mCompanyLogoLayer->removeFromParent();
    mCompanyLogoLayer = addAt<CompanyLogoLayer>(
        kPanels, [this](int logo) { chooseLogo(logo); }, company().logo());
    mCompanyLogoLayer->setZOrder(10);
}

// Choosing the current logo sends nothing. Otherwise only the request goes out, and the picture
// changes in update_logo.
void CompanyInfoLayer::chooseLogo(int logo) {
    if (logo == company().logo())
        return;
    logoImage = logo;
    logic_.request_Logo(logo);
}

// Tests the exp before the top level, so a company at the last level that is short of exp is told
// about the exp. The funds are not tested until the dialog closes.
void CompanyInfoLayer::levelUp() {
    const CompanyInfo& own = company();
    const CompanyLevelRow* row = own.levelRow();
    if (!row)
        return;
    if (row->needExp > own.companyEXP)
        return ui::pop::show(ui::textOf("company.summary.exp_lack"));
    // The top level is the one with no row after it: at level 10, a missing row 11 ends the climb.
    if (!staticData().CompanyLevelData.find(own.companyLevel + 1))
        return ui::pop::show(ui::textOf("company.summary.top_level"));
    // The dialog is not made a child of this layer and may outlast it, hence the whileAlive around
    // a callback that uses this.
    DialogLayer::create().init2(
        ui::textOf("company.summary.levelup_ask", row->needGold), true,
        whileAlive([this](DialogLayer::Result result) { afterLevelUpDialog(result == DialogLayer::Result::Ok); }),
        true);
}

// Runs for either answer. The records are read again, because exp and funds may have changed while
// the dialog was open. Funds exactly equal to the cost are enough: 5000 passes for a cost of 5000,
// 4999 does not.
void CompanyInfoLayer::afterLevelUpDialog(bool confirmed) {
    const CompanyInfo& own = company();
    const CompanyLevelRow* row = own.levelRow();
    if (!row)
        return;
    // A short purse is told even to one who cancels.
    if (row->needGold > own.circulatingMoney)
        return ui::pop::show(ui::textOf("company.summary.gold_lack"));
    if (row->needExp > own.companyEXP)
        return ui::pop::show(ui::textOf("company.summary.exp_lack"));
    if (confirmed)
        logic_.request_levelup();
}

void CompanyInfoLayer::leave() {
    DialogLayer::create().init(
        ui::textOf("company.summary.quit_ask"), true, whileAlive([this](DialogLayer::Result result) {
            if (result != DialogLayer::Result::Ok)
                return;
            // This callback captures nothing, so it does not depend on the layer still being there
            // when the answer comes. A president gets a dialog and stays in the company view; any
            // other reply shows the toast and goes to the main view.
            logic_.request_out([](const NetModule::company::CompanyOutReply& reply) {
                if (reply.type == NetModule::company::CompanyOutReply::kPresident)
                    return DialogLayer::create().init(ui::textOf("company.summary.president_quits"));
                ui::pop::show(ui::textOf("company.summary.quitted", reply.companyName));
                rootContainer().fun_Show("Main");
            });
        }));
}

} // namespace qm
