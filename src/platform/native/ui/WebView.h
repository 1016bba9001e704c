#pragma once

#include <string>

/// The web view of a desktop is the system's browser, which has its own window and closes by itself.
namespace qm::ui::WebView {

/// Opens an http or https address. Anything else could start a program or show a local file, and gives false.
bool showWebView(const std::string& url);

} // namespace qm::ui::WebView
