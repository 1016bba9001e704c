#pragma once

#include "frame/base/BaseLayer.h"

#include <string_view>

namespace qm {

class Label;

/// A screen that may have a title bar and a close button along its top.
class BaseTitleBodyLayer : public BaseLayer {
public:
    using BaseLayer::BaseLayer;

    /// Keeps the tips as `uiTipsData`, and builds the title bar.
    void fun_initTitle(UiTips tips);
    /// A long title gets a smaller font, which then stays.
    void fun_updateTitle(std::string_view title);
    void fun_setTitle(const UiTips& tips);
    /// Adds a close button, which runs `returnFunction`.
    void fun_initCloseOrReturn();

private:
    Handle<Label> lblTitle;
    Handle<Label> lblTitleTip;
};

} // namespace qm
