/*
 * Passes an address on to the bridge's `openUrl` if `isWebAddress` accepts it, and refuses it
 * otherwise.
 */
#include "platform/native/ui/WebView.h"

#include "platform/native/gm/GameDynamic.h"
#include "platform/zq/Endpoint.h"

namespace qm::ui::WebView {

bool showWebView(const std::string& url) {
    if (!zq::isWebAddress(url))
        return false;
    gm::GameDynamic::getInstance().openUrl(url);
    return true;
}

} // namespace qm::ui::WebView
