/*
 * Lays out applicants as cards on the two pages of a book and sends one answer for all the
 * selected ones. Each card keeps its own selected state and calls back on a tap; the layer then
 * looks through its cards to enable or disable the two buttons. `answer` gathers the member ids
 * from the same cards, and the reply goes to `tellAnswer`, a free function that does not touch the
 * layer.
 */
#include "game/views/layers/company/info/CompanyAddPlayerLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/data/company/CompanyMainInfo.h"
#include "game/logic/CompanyLogic.h"
#include "game/nethandle/CompanyNetHandle.h"
#include "game/views/public/layer/DialogParts.h"
#include "platform/native/ui/Toast.h"

#include <fmt/format.h>

#include <algorithm>

namespace qm {
namespace {

constexpr double kPageX = 196;
constexpr double kCardAcross = 65;
constexpr double kTopCards = 104;
constexpr double kCardsDown = 186;
constexpr double kStaffY = 226;
constexpr double kButtonsY = -206;
// Two pages of four. The placing below relies on this: a ninth card would land on top of the
// fifth.
constexpr std::size_t kShown = 8;
constexpr int kAgree = 1;
constexpr int kIgnore = 2;
// The width allowed for one digit of the power figure, at the scale it is drawn in.
constexpr double kDigitShift = 10;

// A negative number counts as 0, so that its sign is not taken for a digit: 12500 gives 5, and
// both 0 and -3 give 1.
int digits(int number) {
    return static_cast<int>(std::to_string(std::max(number, 0)).size());
}

// Types without a case of their own fall to the default and are told as a success with the number
// of those who joined.
void tellAnswer(const NetModule::company::CompanyAddPlayerReply& reply) {
    const int joined = reply.joined();
    switch (reply.type) {
    case NetModule::company::CompanyAddPlayerReply::kNoRight:
        return ui::pop::show(ui::textOf("company.add.no_right"));
    case NetModule::company::CompanyAddPlayerReply::kFull:
        return ui::pop::show(ui::textOf("company.add.full"));
    case NetModule::company::CompanyAddPlayerReply::kTakenElsewhere:
        // When some were taken elsewhere the text depends on whether anyone joined: 0 joined and 3
        // out names only the 3, while 2 joined and 1 out names both numbers.
        if (joined <= 0)
            return ui::pop::show(ui::textOf("company.add.all_taken", reply.outNum));
        return ui::pop::show(ui::textOf("company.add.some_taken", joined, reply.outNum));
    default:
        return ui::pop::show(ui::textOf("company.add.joined", joined));
    }
}

} // namespace

// The applicant is read only while the card is built; afterwards the card needs just the member id
// that it keeps.
CompanyAddPlayerItem::CompanyAddPlayerItem(const PlayerCompany& applicant,
                                           std::function<void(CompanyAddPlayerItem&)> onToggle)
    : Node(kSize), memberId_(applicant.memberId) {
    setAnchor(Anchor::center);
    const Vec2 middle = size().center();
    ui::createButton({.norPic = fmt::format("common/card_bg/card_bg_big_{}.png", applicant.cardType),
                      .size = kSize,
                      .pos = middle,
                      .parent = this},
                     onRelease([this, onToggle = std::move(onToggle)] {
                         playEffect(Effect::NormalCommit);
                         // The state must change before `onToggle` runs, because the layer answers
                         // that call by asking the cards for `isSelected`.
                         selected_ = !selected_;
                         selection_->setVisible(selected_);
                         onToggle(*this);
                     }));
    ui::createSprite({.pic = fmt::format("cards/player/{}.png", applicant.pic),
                      .pos = middle + Vec2{0, 12},
                      .scale = 0.3,
                      .parent = this});
    ui::createLabel({.txt = applicant.name,
                     .size = 16,
                     .color = COLOR::FONT1,
                     .maxWidth = 110,
                     .pos = {middle.x, 20},
                     .parent = this});
    ui::createSprite({.pic = fmt::format("vip_ui/s_vip_{}.png", applicant.vipLevel),
                      .pos = {30, kSize.height - 16},
                      .scale = 0.6,
                      .parent = this});
    ui::createSprite(
        {.pic = "top_ui/level_bg.png", .pos = {kSize.width - 22, kSize.height - 18}, .scale = 0.7, .parent = this});
    ui::createLabelBMFont({.font = "fonts/level_num.fnt",
                           .txt = applicant.level,
                           .pos = {kSize.width - 22, kSize.height - 18},
                           .scale = 0.7,
                           .parent = this});
    addPower(applicant.combat);
    // The frame and the tick share one empty node, so a single `setVisible` switches both. It is
    // added last, to lie over the rest of the card.
    selection_ = add();
    ui::createSprite({.pic = "common/card_s.png", .pos = middle, .parent = selection_.get()});
    ui::createSprite({.pic = "common/a_check_box_active.png", .pos = middle, .parent = selection_.get()});
    selection_->setVisible(false);
}

void CompanyAddPlayerItem::addPower(int combat) {
    // The figure ends at x 112 and grows to the left. For a power of 12500 the icon stands at 112
    // - 20 - 10 * 5 = 42.
    const double right = kSize.width - 8;
    ui::createLabelBMFont({.font = "fonts/power_num.fnt",
                           .txt = combat,
                           .anchor = Anchor::right,
                           .pos = {right, 42},
                           .scale = 0.5,
                           .parent = this});
    // The icon keeps left of the figure, however many digits it has.
    ui::createSprite({.pic = "common/a_power_icon.png",
                      .pos = {right - 20 - kDigitShift * digits(combat), 42},
                      .scale = 0.7,
                      .parent = this});
}

CompanyAddPlayerLayer::CompanyAddPlayerLayer(CompanyLogic& logic) : logic_(logic) {
    ui::addClosingVeil(
        *this, {}, [this] { removeFromParent(); }, ui::CloseSound::Silent);
    // The book takes touches itself, so that a tap on its pages does not reach the veil below and
    // close the panel.
    ui::createImage({.pic = "common/cards_book/window_book.png", .parent = this}).setTouchEnabled(true);
    const CompanyInfo& company = companyInfo().CompanyInfo;
    ui::createLabel({.txt = ui::textOf("company.add.members", company.memberAmount, company.memberLimit()),
                     .size = 22,
                     .color = COLOR::FONT1,
                     .pos = {-kPageX, kStaffY},
                     .parent = this});
    // Both button handles must be set before `selectionChanged` runs at the end, since it uses
    // them without a test.
    ignore_ = ui::addWindowButton(*this, ui::textOf("lchar_hu_lue"), {-kPageX, kButtonsY},
                                  onRelease([this] { answer(kIgnore); }));
    agree_ = ui::addWindowButton(*this, ui::textOf("lchar_tong_yi"), {kPageX, kButtonsY},
                                 onRelease([this] { answer(kAgree); }));
    const auto& applicants = companyInfo().AddPlayers;
    for (std::size_t k = 0; k < std::min(kShown, applicants.size()); ++k) {
        // Cards fill the left page first, two across and two down. Card k = 6 has place 2 on the
        // right page: x = 196 - 65 = 131, y = 104 - 186 = -82.
        const int onPage = static_cast<int>(k % 4);
        const double page = k < 4 ? -kPageX : kPageX;
        const Vec2 place{page + (onPage % 2 == 0 ? -kCardAcross : kCardAcross), kTopCards - kCardsDown * (onPage / 2)};
        cards_.emplace_back(
            addAt<CompanyAddPlayerItem>(place, applicants[k], [this](CompanyAddPlayerItem&) { selectionChanged(); }));
    }
    // Nothing is selected yet, so this call starts both buttons disabled.
    selectionChanged();
}

// With both buttons disabled while no card is selected, a tap on them has at least one id to send.
void CompanyAddPlayerLayer::selectionChanged() {
    const bool any = std::ranges::any_of(cards_, [](const auto& card) { return card->isSelected(); });
    ignore_->setEnabled(any);
    agree_->setEnabled(any);
}

void CompanyAddPlayerLayer::answer(int type) {
    playEffect(Effect::NormalCommit);
    // The ids are joined by commas with none at the end: members 12 and 40 give "12,40".
    std::string ids;
    for (const auto& card : cards_) {
        if (card->isSelected())
            ids += (ids.empty() ? "" : ",") + std::to_string(card->memberId());
    }
    // The answer needs nothing of the panel, which may be closed by then.
    logic_.request_addPlayer(ids, type, tellAnswer);
}

} // namespace qm
