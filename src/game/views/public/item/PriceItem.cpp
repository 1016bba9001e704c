#include "game/views/public/item/PriceItem.h"

#include "util/ui/Factories.h"

#include <algorithm>

namespace qm {
namespace {

constexpr char kFrame[] = "common/scroll/count_bg.png";
constexpr double kLeastContentWidth = 90;
constexpr double kTextSize = 18;
constexpr double kRareMetalScale = 0.4;
constexpr double kGap = 4;
constexpr double kShortenedAbove = 10000;

} // namespace

PriceItem::PriceItem(PriceSpec spec) : spec_(std::move(spec)) {
    setCascadeOpacity(true);
    rebuild();
}

PriceItem::PriceItem(PriceType type, Amount price)
    : PriceItem(PriceSpec{.priceType = type, .price = std::to_string(price)}) {}

void PriceItem::setString(const std::string& price) {
    spec_.price = price;
    rebuild();
}

void PriceItem::setPriceType(PriceType type) {
    spec_.priceType = type;
    rebuild();
}

void PriceItem::rebuild() {
    removeAllChildren();
    Node& currency = addCurrency();
    Node& amount = addAmount();
    const double currencyWidth = currency.boundingBox().width;
    const double amountWidth = amount.boundingBox().width;
    const double seam = (currencyWidth - amountWidth) / 2;
    currency.setAnchor(Anchor::right);
    currency.setPositionX(seam - kGap);
    amount.setAnchor(Anchor::left);
    amount.setPositionX(seam);

    const double contentWidth = std::max(currencyWidth + amountWidth, kLeastContentWidth);
    ui::createNineSlice({.pic = spec_.bgImgPath.empty() ? kFrame : spec_.bgImgPath.c_str(),
                         .size = {spec_.bgPreferredSize.width + contentWidth, spec_.bgPreferredSize.height},
                         .capInsets = spec_.bgImgRect,
                         .parent = this,
                         .z = -1});
}

Node& PriceItem::addCurrency() {
    switch (spec_.priceType) {
    case PriceType::Coins:
        return add<Sprite>("common/coin.png");
    case PriceType::Money:
        return add<Sprite>("common/gold.png");
    case PriceType::Picture:
        return add<Sprite>(spec_.priceImgPath);
    case PriceType::Word:
        return ui::createLabel({.txt = " " + spec_.priceTypeString + " ",
                                .size = kTextSize,
                                .color = spec_.priceTypeStringColor,
                                .parent = this});
    case PriceType::RareMetal:
        return ui::createSprite({.pic = "sea/raremetal.png", .scale = kRareMetalScale, .parent = this});
    }
    return add();
}

Node& PriceItem::addAmount() {
    const double number = tonum(spec_.price);
    const std::string text = spec_.hasK && number > kShortenedAbove ? numberText(number / 1000) + "K" : spec_.price;
    if (spec_.lblType == PriceSpec::Lettering::Rich)
        return ui::createRichText({.txt = text, .color = spec_.lblColor, .size = kTextSize, .parent = this});
    if (spec_.lblType == PriceSpec::Lettering::Plain)
        return ui::createLabel({.txt = text, .size = kTextSize, .color = spec_.lblColor, .parent = this});
    return add<BitmapLabel>("fonts/itemsale_num.fnt", text);
}

} // namespace qm
