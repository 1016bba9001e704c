/*
 * Builds the list of an item's sources and uses once, in the constructor, from the bag logic's
 * selection and the static data. `create_Items` picks the item's row, and `addPlaces` and
 * `addNamed` each turn one of its text fields into a section. Both first ask `addSection` for a
 * title and enough cells, then fill those cells by index, so the order of the data is the order on
 * screen. The grid is laid out last, when all rows are in.
 */
#include "game/views/layers/bag/BagDetialInfoLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/logic/BagLogic.h"
#include "game/views/layers/bag/BagUILayer.h"
#include "game/views/public/item/WhereOutItem.h"
#include "game/views/public/layer/TableScrollLayer.h"
#include "game/views/public/node/CardSprite.h"
#include "game/views/public/node/EquipSprite.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

constexpr Rect kList{36.5, 139, 455, 385};
constexpr Size kRow{kList.width, 40};
constexpr Size kTitle{kList.width - 16, 38};
// A cell's origin stands `kIndent` inside its half of the row. In the first half a name starts at
// 16 + 48 = 64 and may be 216 - 48 = 168 wide, so it ends by 232, short of the second cell's
// origin at 227.5 + 16 = 243.5.
constexpr double kCellWidth = 216;
constexpr double kIndent = 16;
constexpr Vec2 kIconPlace{20, 0};
constexpr Vec2 kNamePlace{48, 0};

/// The rows that a list of ids names; those that are missing are left out.
template <class Row>
std::vector<const Row*> rowsOf(const Table<Row>& table, std::string_view ids) {
    // Keeps the order of the ids. The pointers lead into the table, which must outlive them.
    std::vector<const Row*> rows;
    for (const int id : splitInts(ids)) {
        if (const Row* row = table.find(id))
            rows.push_back(row);
    }
    return rows;
}

// The two overloads let `addNamed` draw either type of row; a new row type needs one of its own.
Node& addIcon(Node& cell, const EquipmentRow& row) {
    auto& icon = cell.addAt<EquipSprite>(kIconPlace);
    icon.init(row.sysId, row.pic, row.rank);
    return icon;
}

Node& addIcon(Node& cell, const CardRow& row) {
    auto& icon = cell.addAt<CardSprite>(kIconPlace);
    icon.init(row.sysId, row.image, row.type);
    return icon;
}

} // namespace

BagDetialInfoLayer::BagDetialInfoLayer() {
    grid_ = addAt<TableScrollLayer>({kList.x, kList.y}, Size(kList.width, kList.height));
    grid_->setItemSize(kRow);
    addButton(Foot::Middle, "lchar_fan_hui", [] { logic<BagLogic>().layer->ShowDetialInfo(false); });
    // The back button is already in place here, so a layer opened without a selection shows an
    // empty list that can still be left.
    if (const std::optional<BagItem> item = logic<BagLogic>().selection())
        create_Items(*item);
    else
        ui::pop::show(zq::text("lchar_wei_xuan_zhong_dao_ju"));
}

void BagDetialInfoLayer::create_Items(const BagItem& item) {
    const StaticData& data = staticData();
    // For a card fragment `sysId` is looked up among the cards; for every other kind it is looked
    // up among the equipment.
    if (item.kind == BagKind::CardFragment) {
        addPlaces(data.CardData.orBlank(item.sysId).whereOut);
    } else {
        const EquipmentRow& piece = data.EquipmentData.orBlank(item.sysId);
        addPlaces(piece.whereOut);
        addNamed("lchar_ke_he_cheng_zhuang_bei", rowsOf(data.EquipmentData, piece.combineEquipment));
        addNamed("lchar_ke_zhuang_bei_ying_xiong", rowsOf(data.CardData, piece.dressHero));
    }
    grid_->refreshPosition();
}

Node& BagDetialInfoLayer::pushRow() {
    Node& row = grid_->pushItem(kRow);
    row.setAnchor(Anchor::center);
    return row;
}

std::vector<Node*> BagDetialInfoLayer::addSection(std::string_view titleKey, std::size_t cells) {
    std::vector<Node*> places;
    // Returning before the title is pushed keeps a heading from standing over nothing.
    if (cells == 0)
        return places;
    Node& title = pushRow();
    ui::createNineSlice({.pic = "train_ui/herostats_bg2.png", .size = kTitle, .pos = kRow.center(), .parent = &title});
    ui::createLabel({.language = titleKey,
                     .size = 23,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT0,
                     .pos = kRow.center(),
                     .parent = &title});
    // Cells come in pairs, so an odd number is rounded up: 3 cells give 2 rows and 4 places, the
    // last left blank. Callers must therefore loop over their own data and not over the places
    // returned.
    while (places.size() < cells) {
        Node& row = pushRow();
        for (const double left : {0.0, kRow.width / 2})
            places.push_back(&row.addAt({left + kIndent, kRow.height / 2}));
    }
    return places;
}

void BagDetialInfoLayer::addPlaces(std::string_view whereOut) {
    const std::vector<WhereOut> places = WhereOut::parse(whereOut);
    const std::vector<Node*> cells = addSection("lchar_diao_luo_tu_jing", places.size());
    for (std::size_t index = 0; index < places.size(); ++index)
        cells[index]->add<WhereOutItem>().init_Label(places[index], kCellWidth - kIndent);
}

// The template's body is in this source file, so it can be used only from here, as `create_Items`
// does for equipment and for cards.
template <class Row>
void BagDetialInfoLayer::addNamed(std::string_view titleKey, const std::vector<const Row*>& rows) {
    const std::vector<Node*> cells = addSection(titleKey, rows.size());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        addIcon(*cells[index], *rows[index]).setScale(0.5);
        ui::createLabel({.txt = rows[index]->name,
                         .size = 22,
                         .color = COLOR::FONT1,
                         .maxWidth = kCellWidth - kNamePlace.x,
                         .anchor = Anchor::left,
                         .pos = kNamePlace,
                         .parent = cells[index]});
    }
}

} // namespace qm
