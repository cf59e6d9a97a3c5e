// The WebEngine backend of the web pane. The pane shows an empty host widget until its
// first navigation to a web address; then the backend loads the engine module (a
// QWebEngineView per pane, engine_module.h) and hands it the address. Its load results
// become the pane's DownloadComplete/DocumentComplete or NavigateError. When the module
// cannot be loaded every navigation fails as in builds without WebEngine. Built only with
// BRASK_WITH_WEBENGINE. Under root Chromium refuses to run sandboxed, so
// prepareWebEngineProcess() passes --no-sandbox then, and only then.
#pragma once

#include "platform/ui/toolkit.h"
#include "platform/web/web_pane.h"

#include <string>

namespace platform::web {

// Call at the start of main: under root adds --no-sandbox to QTWEBENGINE_CHROMIUM_FLAGS.
void prepareWebEngineProcess();
// The engine module's path in the program's folder (after the QApplication exists).
std::string engineModuleBesideProgram();
// The factory to hand to Toolkit::setWebBackendFactory; panes load modulePath.
ui::Toolkit::WebBackendFactory webEngineBackendFactory(std::string modulePath);

} // namespace platform::web
