#pragma once

#include "platform/engine/Node.h"

#include <string>
#include <vector>

namespace qm {

struct FuturesInfo;
class Label;
class Sprite;

/// The red of a rising price, the green of a falling one, and white for one that stands still.
Color trendColor(int mixed);
/// The picture of a good by its id, 1 to 4; the wool's for any other.
std::string goodPicture(int futureId);

/// A column of one to three arrows, 7 points apart, up for a rising good and down for a falling one; none at 0. The
/// column stands centred on its place, or, stacked upward, rises from it.
class TrendArrows : public Node {
public:
    enum class Stack { Centred, Upward };

    explicit TrendArrows(Stack stack = Stack::Centred) : stack_(stack) {}

    void show(int mixed);

private:
    Stack stack_;
};

/// The market's figures of one good, on a dark plate, as the info and the trading panels show them: the deal price with
/// its trend, the average price, the stock and the holdings. In the invested mode the holdings give way to the units
/// under investment.
class GoodSummary : public Node {
public:
    /// Its size.
    static constexpr Size kSize{380, 172};

    GoodSummary();

    void show(const FuturesInfo& good, bool invested);

private:
    Label& addFigure(int row, std::string_view captionKey, bool priced, Handle<Label>* caption = nullptr);

    Handle<Label> lbl_RetPrice;
    Handle<Label> lbl_AvgPrice;
    Handle<Label> lbl_TranNum;
    Handle<Label> lbl_Count;
    Handle<Label> lbl_chi_cang_liang;
    Handle<TrendArrows> tb_UpDownImg;
};

} // namespace qm
