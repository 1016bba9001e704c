#pragma once

#include "platform/engine/Node.h"

#include <functional>

namespace qm {

class Label;
class Sprite;
class TrendArrows;

/// A good on the older market screens: its picture on a tappable plate, a highlight while it is chosen, and its trend
/// as one arrow and the trend's number.
class FuturesBtn : public Node {
public:
    static constexpr Size kSize{120, 120};

    FuturesBtn(int futureId, std::function<void(FuturesBtn&)> onTap);

    int futureId() const { return futureId_; }
    void setSelected(bool selected);
    /// Above 0 an up arrow and the number, below 0 a down arrow and the number with its sign, at 0 neither.
    void initMixedInfo(int mixed);

private:
    int futureId_;
    Handle<Sprite> selectedImg;
    Handle<Sprite> arrow_;
    Handle<Label> trend_;
};

/// One good's row on the older futures list: its name and picture, the deal and average prices with the trend, the
/// stock and the holdings, or with list type 1 the units under investment.
class FuturesListItem : public Node {
public:
    static constexpr Size kSize{900, 75};

    explicit FuturesListItem(const struct FuturesInfo& data);

    void init(const FuturesInfo& data, int listType = 0);

private:
    Handle<Label> mName;
    Handle<Sprite> img_Icon;
    Handle<Label> mDealPrice;
    Handle<Label> mAvePrice;
    Handle<Label> mStock;
    Handle<Label> mNumCaption;
    Handle<Label> mNum;
    Handle<TrendArrows> tb_UpDownImg;
};

} // namespace qm
