/*
 * Builds the panel of company events from one server reply. The layer sets up a closing veil, a
 * window, a title and a list, then cuts the reply's rows into runs of equal heading and pushes one
 * item for each run. An item works out its height from its number of lines and lays them out
 * downwards. All of this happens in the constructors, so a newer reply needs a new layer.
 */
#include "game/views/layers/company/info/CompanyEventLayer.h"

#include "frame/ui/Factories.h"
#include "game/nethandle/CompanyNetHandle.h"
#include "game/views/public/layer/DialogParts.h"
#include "game/views/public/node/RichText.h"
#include "platform/engine/draw/TextureCache.h"
#include "platform/engine/widgets/ListView.h"

namespace qm {
namespace {

constexpr Size kWindow{640, 480};
constexpr Size kList{580, 370};
constexpr double kGroupTop = 60;
constexpr double kLinePitch = 30;
constexpr double kTimeWidth = 70;
/// A group's plate is its picture stretched to 1.3 times its width. A line's box runs on past the list's right edge:
/// a long line is cut there, and never wraps into the next.
constexpr std::string_view kPlate = "company_ui/event_bg.png";
constexpr double kPlateStretch = 1.3;
constexpr Size kLineBox{750, 30};

} // namespace

// The group must hold at least one row, since the heading is read from its front. The height is 60
// for the heading plus 30 a line: three lines give 150.
CompanyEventItem::CompanyEventItem(std::span<const NetModule::company::CompanyEventRow> group)
    : Node({kList.width, kGroupTop + kLinePitch * static_cast<double>(group.size())}) {
    const double top = size().height;
    ui::createNineSlice({.pic = kPlate,
                         .size = {TextureCache::fun_Instance().get(kPlate)->size().width * kPlateStretch, top - 6},
                         .anchor = Anchor::bottomLeft,
                         .pos = {0, 3},
                         .parent = this});
    ui::createLabel({.txt = group.front().heading,
                     .size = 24,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = {16, top - 26},
                     .parent = this});
    // With three lines y starts at 105 and is lowered before each line is drawn, so it runs 75,
    // 45, 15. The last time label thus stands 35 above the bottom, whatever the group's size.
    double y = top - kGroupTop + kLinePitch / 2;
    for (const NetModule::company::CompanyEventRow& row : group) {
        y -= kLinePitch;
        ui::createLabel({.txt = row.time,
                         .size = 18,
                         .color = COLOR::FONT2,
                         .anchor = Anchor::left,
                         .pos = {24, y + kLinePitch - 10},
                         .parent = this});
        addAt<RichText>(
            {24 + kTimeWidth, y + kLinePitch},
            RichText::Setup{
                .txt = row.text, .size = 18, .color = COLOR::FONT1, .width = kLineBox.width, .rowInterval = 1});
    }
}

CompanyEventLayer::CompanyEventLayer(const NetModule::company::CompanyEventListReply& reply) {
    ui::addClosingVeil(
        *this, {}, [this] { removeFromParent(); }, ui::CloseSound::Silent);
    ui::addWindow(*this, ui::kWideWindowPicture, kWindow);
    ui::createLabel({.language = "company.dynamic.title", .color = COLOR::FONT1, .pos = {0, 208}, .parent = this});
    auto& list = addAt<ListView>({-kList.width / 2, -kList.height / 2 - 24}, kList);
    list.setBounce(true);
    const auto& rows = reply.eventList;
    for (std::size_t first = 0; first < rows.size();) {
        // Only neighbouring rows are joined: headings A, A, B, A make three groups, in the order
        // received. Starting at first + 1 gives each group at least one row, as the item requires.
        // A reply without rows leaves the list empty.
        std::size_t end = first + 1;
        while (end < rows.size() && rows[end].heading == rows[first].heading)
            ++end;
        list.pushItem<CompanyEventItem>(std::span(rows).subspan(first, end - first));
        first = end;
    }
    list.refreshView();
}

} // namespace qm
