/*
 * Layers a fill and a stroked count over a nine-slice ground, sized from the node.
 */
#include "game/views/layers/train/CountBar.h"

#include "frame/ui/Factories.h"

#include <cmath>

namespace qm {
namespace {

constexpr char kUsualFill[] = "company_ui/a_exp_bar1.png";

} // namespace

CountBar::CountBar(Size size, double countSize) : Node(size) {
    ui::createNineSlice({.pic = "company_ui/a_exp_bar0.png", .size = size, .parent = this});
    fill_ = add<Progress>(kUsualFill);
    count_ = ui::createLabel({.size = countSize, .stroke = 2, .parent = this});
    setFill();
}

void CountBar::show(double value, int whole) {
    // A whole of 0 or less skips the division and fills the bar.
    fill_->setPercent(whole > 0 ? percentOf(value, whole) : 100);
    // The count is rounded down while the fill gets the exact value: 2.9 of 10 reads "2/10".
    count_->setText(formatText("%d/%d", toint(std::floor(value)), whole));
}

void CountBar::clear() {
    fill_->setPercent(0);
    count_->setText("");
}

void CountBar::setFill(std::string_view picture) {
    constexpr double kRim = 6;
    fill_->setPicture(picture.empty() ? kUsualFill : picture);
    // Set again after each picture so that the fill keeps to the bar's size: a bar of 200 x 20
    // gets a fill of 194 x 14.
    fill_->setSize({size().width - kRim, size().height - kRim});
}

} // namespace qm
