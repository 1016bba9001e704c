#pragma once

#include "game/views/public/layer/ZoomListLayer.h"
#include "platform/engine/widgets/Button.h"

namespace qm {

/// A zoom list on a background, with a sort bar along its foot. Unless told otherwise it has as many items as slots, at
/// the least.
class SortBarListLayer : public ZoomListLayer {
public:
    /// The tags by which a listener tells the bar's buttons apart.
    static constexpr int kFragmentButton = 4;
    static constexpr int kSortButton = 5;

    Handle<Sprite> bg;
    /// Absent before `fun_initSort`, which builds it out of sight.
    Handle<Node> SortLayer;

    /// Slides the sort bar to a height; at 0 it is in its place.
    void fun_SortLayerMoveAction(double seconds, double y);

protected:
    /// An empty `bgPicture` stands for the usual one.
    SortBarListLayer(std::string delegateName, const ui::ZoomLayout& layout, Vec2 listPos, std::string_view bgPicture,
                     std::string_view selectPicture, std::optional<int> minimumCount = {});

    void addShade();
    void addSortBar();
    /// The bar has two places for buttons, 1 and 2.
    Button& addBarButton(int place, std::string_view normal, std::string_view pressed, int tag,
                         WidgetListener listener);
};

/// Seven rows of 394 x 100 with a position counter: friends, mail, members.
class ScrollListLayer : public SortBarListLayer {
public:
    Handle<Sprite> countBg;
    Handle<Label> lblNumIndex;
    Handle<Label> lblNumCount;

    explicit ScrollListLayer(std::string delegateName, std::string_view bgPicture = {},
                             std::string_view selectPicture = {});

    void fun_initSort(WidgetListener filterFn, WidgetListener bookFn = {});
    /// Shows "<index>/<total>", once the sort bar is there.
    void fun_indexChange(int index);
    /// Turns the counter into that of a company's staff.
    void fun_companyIndexChange(int count, int max);

private:
    Label& addCounterLabel(std::string_view text, double size, double right);

    Handle<Label> staffTitle_;
};

/// Five rows of 584 x 140: the task boards.
class TaskScrollListLayer : public SortBarListLayer {
public:
    explicit TaskScrollListLayer(std::string delegateName, std::string_view bgPicture = {},
                                 std::string_view selectPicture = {});

    void fun_initSort(WidgetListener fragmentFn = {});
};

/// Seven rows of 394 x 100 without a counter: hero cards.
class TrainScrollListLayer : public SortBarListLayer {
public:
    explicit TrainScrollListLayer(std::string delegateName, std::string_view bgPicture = {},
                                  std::string_view selectPicture = {});

    /// `sortFn` hears both buttons. `showNew` puts a badge on the fragment button.
    void fun_initSort(const WidgetListener& sortFn = {}, bool showNew = false);
};

} // namespace qm
