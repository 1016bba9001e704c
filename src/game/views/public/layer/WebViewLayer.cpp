/*
 * Lays a veil with a close button and a spinner over the window, then asks the platform to open a
 * page and notes below the middle how that went. `notifierCreate` makes and places the view, and
 * `show` is called on it afterwards.
 */
#include "game/views/public/layer/WebViewLayer.h"

#include "frame/ui/Factories.h"
#include "platform/engine/Engine.h"
#include "platform/engine/nodes/Shapes.h"
#include "platform/native/ui/WebView.h"

namespace qm {
namespace {

constexpr int kAboveContainers = 200;
constexpr int kBackdropOpacity = 200;
constexpr Vec2 kCloseInset{80, 80};
constexpr Vec2 kNoteDrop{0, 56};
constexpr double kNoteWidth = 720;

} // namespace

WebViewLayer& WebViewLayer::notifierCreate(Node& layer) {
    // `layer` must already have a parent, which is dereferenced unchecked.
    Node& parent = *layer.parent();
    // The origin is converted into the parent's space, so that the view covers the window wherever
    // the parent stands.
    auto& view = parent.addAt<WebViewLayer>(parent.toLocal({}));
    view.setZOrder(kAboveContainers);
    return view;
}

WebViewLayer::WebViewLayer() : Node(windowSize()) {
    add<Veil>(kBackdropOpacity);
    blockTouches();
    ui::createButton({.norPic = "common/a_windowclose_n.png",
                      .selPic = "common/a_windowclose_s.png",
                      .anchor = Anchor::bottomLeft,
                      .pos = size().at(Anchor::topRight) - kCloseInset,
                      .parent = this},
                     onRelease([this] { removeFromParent(); }));
    spinner_ = addAt<Sprite>(size().center(), "common/loading.png");
    spinner_->run(act::forever(act::rotateBy(1, 360)));
}

void WebViewLayer::show(const std::string& url) {
    const bool opened = ui::WebView::showWebView(url);
    // A refused address leaves nothing to wait for, so the spinner goes and the note stays.
    spinner_->setVisible(opened);
    ui::createLabel({.txt = opened ? ui::textOf("web.opened", url) : ui::textOf("web.refused"),
                     .size = 24,
                     .dimensions = {kNoteWidth, 0},
                     .align = Align::Center,
                     .anchor = Anchor::top,
                     .pos = size().center() - kNoteDrop,
                     .parent = this});
}

} // namespace qm
