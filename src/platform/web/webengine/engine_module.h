// What the web pane and the engine module (libbrask_webengine.so, beside the program)
// share. The pane loads the module at its first navigation to a web address, so a table
// that never shows an advertisement never maps Qt WebEngine, never creates the OpenGL
// context the engine needs and never starts the engine's helper processes. The module is
// built from the same sources with the same compiler, and stays loaded once loaded.
#pragma once

#include <string>

class QWidget;

namespace platform::web::engine {

// What a view reports; called from the event loop.
class ViewEvents {
public:
    virtual void loadSucceeded(const std::string& url) = 0;
    virtual void loadFailed(const std::string& url, int errorCode) = 0;

protected:
    ~ViewEvents() = default;
};

// A browser view filling its host widget, without a context menu.
class View {
public:
    virtual ~View() = default;
    virtual void load(const std::string& url) = 0;
};

// The module's entry: a view inside host that reports to events (which outlives it).
using MakeView = View* (*)(QWidget* host, ViewEvents* events);
inline constexpr const char* kMakeViewSymbol = "brask_webengine_make_view";
inline constexpr const char* kModuleFileName = "libbrask_webengine.so";

} // namespace platform::web::engine
