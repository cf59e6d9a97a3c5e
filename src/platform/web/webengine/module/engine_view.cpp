// The engine module: a QWebEngineView per advert pane. Loaded by the pane's backend at
// its first web address (webengine_pane.cpp), after the application exists.
#include "platform/web/webengine/engine_module.h"

#include <QByteArray>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStackedLayout>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>

#include <type_traits>

// Qt WebEngine's own set-up, which it runs from QApplication's constructor when the program
// is linked with it: it creates the OpenGL context that the engine's views share and sets
// Qt::AA_ShareOpenGLContexts. Loaded later, the engine needs it run by hand before its first
// view (without it the view crashes); Qt says on stderr that it would rather have been
// set up before the application.
namespace QtWebEngineCore {
Q_DECL_IMPORT void initialize();
}

namespace {

using platform::web::engine::ViewEvents;

void prepareEngine()
{
    static const bool prepared = [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
        QtWebEngineCore::initialize();
        return true;
    }();
    (void)prepared;
}

class EngineView final : public platform::web::engine::View {
public:
    EngineView(QWidget* host, ViewEvents* events)
        : view_(new QWebEngineView(host))
    {
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        QObject::connect(view_->page(), &QWebEnginePage::loadingChanged, view_,
            [events](const QWebEngineLoadingInfo& info) {
                std::string url = info.url().toString().toStdString();
                if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
                    events->loadSucceeded(url);
                else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
                    events->loadFailed(url, info.errorCode());
            });
        auto* layout = qobject_cast<QStackedLayout*>(host->layout());
        if (!layout) {
            layout = new QStackedLayout(host);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        layout->addWidget(view_);
    }
    ~EngineView() override { delete view_.data(); }

    void load(const std::string& url) override { view_->load(QUrl(QString::fromStdString(url))); }

private:
    QPointer<QWebEngineView> view_;
};

} // namespace

extern "C" __attribute__((visibility("default"))) platform::web::engine::View* brask_webengine_make_view(
    QWidget* host, ViewEvents* events)
{
    prepareEngine();
    return new EngineView(host, events);
}

// The entry has the type the pane looks it up as.
static_assert(std::is_same_v<decltype(&brask_webengine_make_view), platform::web::engine::MakeView>);
