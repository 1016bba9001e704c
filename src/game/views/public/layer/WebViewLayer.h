#pragma once

#include "platform/engine/Node.h"

#include <string>

namespace qm {

/// Covers the window, with a close button, while a web page is open. The page itself shows in the system's browser.
class WebViewLayer : public Node {
public:
    /// Adds one above everything in the parent of `layer`.
    static WebViewLayer& notifierCreate(Node& layer);

    WebViewLayer();

    /// Opens the page, and says where; or says that the address is none that can be opened.
    void show(const std::string& url);

private:
    Handle<Node> spinner_;
};

} // namespace qm
