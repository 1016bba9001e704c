/*
 * Shows an amount beside its currency on a frame fitted to both. Each setter changes the stored
 * parameters and calls `rebuild`, which throws all children away and makes them anew. The currency
 * and the amount are therefore built first, measured, and only then placed, with the frame coming
 * last.
 */
#include "game/views/public/item/PriceItem.h"

#include "frame/ui/Factories.h"

#include <algorithm>

namespace qm {
namespace {

constexpr char kFrame[] = "common/scroll/count_bg.png";
constexpr double kLeastContentWidth = 90;
constexpr double kTextSize = 18;
constexpr double kRareMetalScale = 0.4;
constexpr double kPairLeftOfMiddle = 3;
// Heights of the middles over the node's position.
constexpr double kPictureHeight = 5;
constexpr double kTextHeight = -2;
constexpr double kShortenedAbove = 10000;

} // namespace

PriceItem::PriceItem(PriceParams params) : params_(std::move(params)) {
    // Lets the parts fade together with the item.
    setCascadeOpacity(true);
    rebuild();
}

PriceItem::PriceItem(PriceType type, Amount price)
    : PriceItem(PriceParams{.priceType = type, .price = std::to_string(price)}) {}

void PriceItem::setString(const std::string& price) {
    params_.price = price;
    rebuild();
}

void PriceItem::setPriceType(PriceType type) {
    params_.priceType = type;
    rebuild();
}

void PriceItem::rebuild() {
    // References to earlier children end here, so nothing may hold on to them across a setter.
    removeAllChildren();
    Node& currency = addCurrency();
    Node& amount = addAmount();
    // A currency 30 wide and an amount 50 wide meet at -(50 - 30) / 2 - 3 = -13. The pair then
    // spans -43 to 37, with its middle at -3.
    const double currencyWidth = currency.boundingBox().width;
    const double amountWidth = amount.boundingBox().width;
    // The currency ends where the amount begins, and the pair stands a little left of the middle.
    const double seam = -(amountWidth - currencyWidth) / 2 - kPairLeftOfMiddle;
    currency.setAnchor(Anchor::right);
    currency.setPosition({seam, currencyHeight()});
    amount.setAnchor(Anchor::left);
    // The bitmap digits are as tall as their box, so they stand level with the picture beside them.
    const bool plain = params_.lblType == PriceParams::Lettering::Plain;
    amount.setPosition({seam, plain                                               ? kTextHeight
                              : params_.lblType == PriceParams::Lettering::Bitmap ? currencyHeight()
                                                                                  : 0});

    // The 80 points of that pair are raised to 90, so the frame is 90 + 45 = 135 wide by default.
    // `z` puts it behind the parts, though it is added after them.
    const double contentWidth = std::max(currencyWidth + amountWidth, kLeastContentWidth);
    ui::createNineSlice({.pic = params_.bgImgPath.empty() ? kFrame : params_.bgImgPath.c_str(),
                         .size = {params_.bgPreferredSize.width + contentWidth, params_.bgPreferredSize.height},
                         .capInsets = params_.bgImgRect,
                         .parent = this,
                         .z = -1});
}

double PriceItem::currencyHeight() const {
    switch (params_.priceType) {
    case PriceType::Word:
        return kTextHeight;
    case PriceType::RareMetal:
        return 0;
    default:
        return kPictureHeight;
    }
}

Node& PriceItem::addCurrency() {
    switch (params_.priceType) {
    case PriceType::Coins:
        return add<Sprite>("common/coin.png");
    case PriceType::Money:
        return add<Sprite>("common/gold.png");
    case PriceType::Picture:
        return add<Sprite>(params_.priceImgPath);
    case PriceType::Word:
        // The spaces keep the word off the amount and the frame's edge.
        return ui::createLabel({.txt = " " + params_.priceTypeString + " ",
                                .size = kTextSize,
                                .color = params_.priceTypeStringColor,
                                .parent = this});
    case PriceType::RareMetal:
        return ui::createSprite({.pic = "sea/raremetal.png", .scale = kRareMetalScale, .parent = this});
    }
    // A value outside the enumeration gets an empty node, since `rebuild` needs something to
    // place.
    return add();
}

Node& PriceItem::addAmount() {
    const double number = tonum(params_.price);
    // 10000 itself stays as written, while 12000 is divided to 12 and gets the K.
    const std::string text = params_.hasK && number > kShortenedAbove ? numberText(number / 1000) + "K" : params_.price;
    if (params_.lblType == PriceParams::Lettering::Rich)
        return ui::createRichText({.txt = text, .color = params_.lblColor, .size = kTextSize, .parent = this});
    if (params_.lblType == PriceParams::Lettering::Plain)
        return ui::createLabel({.txt = text, .size = kTextSize, .color = params_.lblColor, .parent = this});
    return add<BitmapLabel>("fonts/itemsale_num.fnt", text);
}

} // namespace qm
