#include "platform/web/webengine/webengine_pane.h"

#include "platform/web/webengine/engine_module.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <QtGlobal>

#include <dlfcn.h>
#include <map>
#include <memory>
#include <unistd.h>

namespace platform::web {

namespace {

// The module's entry, loaded once per path. The module is never closed: the views, and
// the engine with its threads, live in it until the process ends.
engine::MakeView loadEngineModule(const std::string& path)
{
    static std::map<std::string, engine::MakeView> loaded;
    if (auto it = loaded.find(path); it != loaded.end())
        return it->second;
    engine::MakeView make = nullptr;
    if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        make = reinterpret_cast<engine::MakeView>(dlsym(handle, engine::kMakeViewSymbol));
        if (!make)
            qWarning("web panes: %s has no %s", path.c_str(), engine::kMakeViewSymbol);
    } else {
        qWarning("web panes: cannot load the web engine: %s", dlerror());
    }
    loaded[path] = make;
    return make;
}

class WebEngineBackend final : public PaneBackend, private engine::ViewEvents {
public:
    WebEngineBackend(WebPane& pane, std::string modulePath)
        : pane_(pane)
        , modulePath_(std::move(modulePath))
        , host_(new QWidget)
    { }
    ~WebEngineBackend() override
    {
        view_.reset();
        delete host_.data();
    }

    void navigate(const std::string& url) override
    {
        // Without its host (the window is gone) the pane has nowhere to show a page.
        if (host_ && !view_) {
            if (auto make = loadEngineModule(modulePath_))
                view_.reset(make(host_.data(), this));
        }
        if (!host_ || !view_) {
            pane_.reportNavigateErrorLater(url, 0);
            return;
        }
        view_->load(url);
    }
    QWidget* widget() override { return host_.data(); }

private:
    void loadSucceeded(const std::string& url) override
    {
        pane_.reportDownloadComplete();
        pane_.reportDocumentComplete(url);
    }
    void loadFailed(const std::string& url, int errorCode) override
    {
        pane_.reportDownloadComplete();
        pane_.reportNavigateError(url, errorCode);
    }

    WebPane& pane_;
    std::string modulePath_;
    QPointer<QWidget> host_;
    std::unique_ptr<engine::View> view_;
};

} // namespace

void prepareWebEngineProcess()
{
    if (geteuid() != 0)
        return;
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--no-sandbox"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-sandbox").trimmed());
}

std::string engineModuleBesideProgram()
{
    return (QCoreApplication::applicationDirPath() + '/' + engine::kModuleFileName).toStdString();
}

ui::Toolkit::WebBackendFactory webEngineBackendFactory(std::string modulePath)
{
    return [modulePath = std::move(modulePath)](WebPane& pane) -> std::unique_ptr<PaneBackend> {
        return std::make_unique<WebEngineBackend>(pane, modulePath);
    };
}

} // namespace platform::web
