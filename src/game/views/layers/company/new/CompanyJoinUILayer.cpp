/*
 * Lists up to six companies on the two pages of a book and turns the selected rows into one join
 * request. A tap flips the row's own flag, then calls back into the layer, which scans its rows
 * again to enable or disable the request button. The layer keeps no selection of its own, so the
 * button and the ids that are sent both rest on the flags in the rows. The refresh button only
 * asks the logic for a list; the rows change when `fun_Refresh` runs.
 */
#include "game/views/layers/company/new/CompanyJoinUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/logic/CompanyLogic.h"
#include "platform/engine/nodes/Shapes.h"
#include "platform/native/ui/Toast.h"

#include <fmt/format.h>

namespace qm {
namespace {

constexpr Vec2 kBook{480, 290};
// The pages mirror each other about the book's x: 480 - 196 = 284 and 480 + 196 = 676.
constexpr double kLeftPage = 284;
constexpr double kRightPage = 676;
constexpr double kFirstRow = 466;
// A row is 115 high, so a pitch of 125 leaves a gap of 10. The three rows of a page stand at y
// 466, 341 and 216.
constexpr double kRowPitch = 125;
constexpr int kRowsOnPage = 3;
// Two pages of `kRowsOnPage` rows. `fun_Refresh` puts every index from 3 on to the right page, so
// a larger value would lay rows over each other there.
constexpr std::size_t kShown = 6;
constexpr double kButtonsY = 78;

} // namespace

// Of the company, only the id is kept as a member; the rest is read here to build the row. A
// refreshed list therefore needs new rows.
CompanyJoinBookItem::CompanyJoinBookItem(const CompanyInfo& company, std::function<void(CompanyJoinBookItem&)> onToggle)
    : Node(kSize), companyId_(company.id), onToggle_(std::move(onToggle)) {
    // Rows are placed by their middle, which is what the page and row constants give.
    setAnchor(Anchor::center);
    Button& plate =
        ui::createButton({.norPic = "company_ui/join_row.png", .anchor = Anchor::bottomLeft, .parent = this},
                         onRelease([this] { toggle(); }));
    ui::createSprite({.pic = companyLogoPath(company.logo()), .pos = {56, 66}, .scale = 0.6, .parent = &plate});
    ui::createLabel({.txt = "Lv." + std::to_string(company.companyLevel),
                     .size = 18,
                     .color = COLOR::FONT2,
                     .pos = {56, 18},
                     .parent = &plate});
    ui::createLabel({.txt = company.name,
                     .size = 22,
                     .color = COLOR::FONT1,
                     .maxWidth = 170,
                     .anchor = Anchor::left,
                     .pos = {108, 92},
                     .parent = &plate});
    ui::createSprite({.pic = "company_ui/member_icon.png", .pos = {294, 92}, .scale = 0.8, .parent = &plate});
    ui::createLabel({.txt = fmt::format("{}/{}", company.memberAmount, company.memberLimit()),
                     .size = 18,
                     .color = COLOR::FONT2,
                     .anchor = Anchor::left,
                     .pos = {310, 92},
                     .parent = &plate});
    ui::createLabel({.txt = company.announcement,
                     .size = 16,
                     .color = COLOR::FONT2,
                     .dimensions = {260, 50},
                     .anchor = Anchor::topLeft,
                     .pos = {108, 74},
                     .parent = &plate});
    // One node holds the shade and the tick, so that `toggle` shows or hides both with a single
    // call.
    selection_ = plate.add();
    selection_->add<ColorLayer>(Color::black().withAlpha(150), kSize);
    ui::createSprite(
        {.pic = "common/a_check_box_active.png", .pos = {kSize.width - 30, 30}, .parent = selection_.get()});
    // Matches `selected_`, which starts out false.
    selection_->setVisible(false);
}

// The flag must change before the callback runs, since the layer reads `isSelected` of its rows
// from within it.
void CompanyJoinBookItem::toggle() {
    playEffect(Effect::NormalCommit);
    selected_ = !selected_;
    selection_->setVisible(selected_);
    onToggle_(*this);
}

CompanyJoinUILayer::CompanyJoinUILayer(CompanyLogic& logic) : logic_(logic) {
    ui::createImage({.pic = "common/cards_book/window_book.png", .pos = kBook, .parent = this}).setTouchEnabled(true);
    // `fun_Refresh` uses both `rows_` and `request_`, so the node and the buttons have to exist
    // before it is called.
    rows_ = add();
    addButtons();
    fun_Refresh();
}

void CompanyJoinUILayer::addButtons() {
    ui::createButton({.stem = "common/btn/a_windowbtn",
                      .font = {{.txt = ui::textOf("lchar_shua_xin"), .size = 24, .color = COLOR::FONT4}},
                      .pos = {kLeftPage, kButtonsY},
                      .parent = this},
                     onRelease([this] {
                         playEffect(Effect::NormalCommit);
                         logic_.reqeust_companyList();
                     }));
    request_ =
        ui::createButton({.stem = "common/btn/a_windowbtn",
                          .font = {{.txt = ui::textOf("company.create.request"), .size = 24, .color = COLOR::FONT4}},
                          .pos = {kRightPage, kButtonsY},
                          .parent = this},
                         onRelease([this] { apply(); }));
}

// Rebuilds the rows from the shared company list. The new rows start unselected, so the request
// button is disabled first. The handles are dropped along with the nodes, or `selectionChanged`
// and `apply` would go through rows that are gone.
void CompanyJoinUILayer::fun_Refresh() {
    request_->setEnabled(false);
    rows_->removeAllChildren();
    items_.clear();
    const auto& companies = companyInfo().CompanyInfos;
    for (std::size_t k = 0; k < std::min(kShown, companies.size()); ++k) {
        // The fifth company, k = 4, gets onPage 1 and the right page: {676, 466 - 125} = {676,
        // 341}.
        const int onPage = static_cast<int>(k) % kRowsOnPage;
        const Vec2 place{k < kRowsOnPage ? kLeftPage : kRightPage, kFirstRow - kRowPitch * onPage};
        items_.emplace_back(rows_->addAt<CompanyJoinBookItem>(place, companies[k],
                                                              [this](CompanyJoinBookItem&) { selectionChanged(); }));
    }
    // The constructor comes through here too, so opening the view with an empty list also shows
    // this toast.
    if (items_.empty())
        ui::pop::show(ui::textOf("company.join.none"));
}

// With no rows `any_of` is false, which leaves the button disabled.
void CompanyJoinUILayer::selectionChanged() {
    request_->setEnabled(std::ranges::any_of(items_, [](const auto& item) { return item->isSelected(); }));
}

// Joins the selected ids with commas in the order of the rows, not of the taps: rows 7, 9 and 12
// with the first and last selected give "7,12". The button is enabled only while a row is
// selected, which keeps the text from being empty. The selection stays as it is after the request.
void CompanyJoinUILayer::apply() {
    playEffect(Effect::NormalCommit);
    std::string ids;
    for (const auto& item : items_) {
        if (item->isSelected())
            ids += (ids.empty() ? "" : ",") + std::to_string(item->companyId());
    }
    logic_.reqeust_join(ids);
}

} // namespace qm
