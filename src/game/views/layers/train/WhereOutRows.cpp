/*
 * Fills a scrolling list with one row for each source parsed from the text, and a row's callback
 * jumps to its section, passing "TrainSystem" along.
 */
#include "game/views/layers/train/WhereOutRows.h"

#include "frame/managers/LogicSystemManager.h"
#include "game/logic/TaskLogic.h"
#include "game/views/public/item/WhereOutItem.h"
#include "platform/engine/widgets/ListView.h"

namespace qm {

Node& addWhereOutRows(Node& parent, std::string_view whereOut, Vec2 top, double rowsInView) {
    constexpr Size kRow{232, kWhereOutRowHeight};
    const Size view(kRow.width, kRow.height * rowsInView);
    // `top` is the middle of the list's upper edge. Three rows make a view of 232 by 135, so its
    // corner lies 116 to the left and 135 below.
    auto& list = parent.addAt<ListView>(top - view.at(Anchor::top), view);
    list.showScrollBar();
    for (const WhereOut& source : WhereOut::parse(whereOut)) {
        list.pushItem(kRow).addAt<WhereOutItem>(kRow.center()).init(source, [](const WhereOut& place) {
            logic<TaskLogic>().fun_JumpToSection(place.sectionId, "TrainSystem");
        });
    }
    list.refreshView();
    return list;
}

} // namespace qm
