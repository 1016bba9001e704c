#pragma once

#include "game/views/layers/exchange/dialog/ExchangePopup.h"

namespace qm {

class ExchangeScrollLayer;
class Sprite;

namespace ui {
class ZoomItem;
}

/// The player's open sale orders, one to a row, and the button that cancels the highlighted one. Its list's events
/// are heard under "Cancellation".
class CancellationDialogLayer : public ExchangePopup {
public:
    CancellationDialogLayer();

private:
    void fun_onScrollItemCreate(ui::ZoomItem& cell);
    void fun_onScrollItemSelect(ui::ZoomItem& cell);
    void fun_onScrollItemClick(ui::ZoomItem& cell);
    void selected_ListItem(ui::ZoomItem& cell, bool tapped);
    void undo();

    Handle<ExchangeScrollLayer> list_;
    Handle<Sprite> selectedImg;
};

} // namespace qm
