#pragma once

#include "platform/engine/Node.h"
#include "util/Numbers.h"

#include <optional>
#include <string>

namespace qm {

enum class PriceType { Coins = 1, Money = 2, Picture = 3, Word = 4, RareMetal = 5 };

struct PriceParams {
    enum class Lettering { Bitmap = 1, Rich = 2, Plain = 3 };

    PriceType priceType = PriceType::Coins;
    std::string price;
    /// The picture of `PriceType::Picture`, and the word of `PriceType::Word`.
    std::string priceImgPath;
    std::string priceTypeString;
    Color priceTypeStringColor{225, 166, 46};
    Lettering lblType = Lettering::Bitmap;
    /// Not for the bitmap font.
    Color lblColor{225, 255, 255};
    /// Writes an amount above 10000 in thousands.
    bool hasK = false;
    /// The frame and the part of it that stretches; empty for the usual one.
    std::string bgImgPath;
    std::optional<Rect> bgImgRect;
    /// The frame's height, and by how much it is wider than what it holds.
    Size bgPreferredSize{45, 52};
};

/// An amount beside its currency or a word, centred on the node's position, on a frame that grows with them.
class PriceItem : public Node {
public:
    explicit PriceItem(PriceParams params);
    PriceItem(PriceType type, Amount price);

    void setString(const std::string& price);
    void setString(Amount price) { setString(std::to_string(price)); }
    void setPriceType(PriceType type);

private:
    void rebuild();
    double currencyHeight() const;
    Node& addCurrency();
    Node& addAmount();

    PriceParams params_;
};

} // namespace qm
