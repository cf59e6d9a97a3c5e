#include "platform/ui/qt/first_expose_report.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace platform::ui {

namespace {

std::optional<long long> launchNs()
{
    const char* text = std::getenv("BRASK_REPORT_SHOWN");
    if (!text || !*text)
        return std::nullopt;
    char* end = nullptr;
    const long long ns = std::strtoll(text, &end, 10);
    return *end == '\0' && ns > 0 ? std::optional<long long>(ns) : std::nullopt;
}

long long realTimeNs()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Watches every object's events until the main window's first expose, has Qt handle that
// expose at once and reports when it is done: a widget window paints what it exposes while
// handling it, so the figure includes the first paint of the window's content (pictures
// decoded on first use among it), and nothing queued behind it.
class FirstExposeReporter final : public QObject {
public:
    FirstExposeReporter(long long launchNs, std::function<const QWidget*()> window)
        : launchNs_(launchNs)
        , window_(std::move(window))
    { }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Expose)
            return false;
        const auto* exposed = qobject_cast<QWindow*>(watched);
        const QWidget* main = window_();
        if (!exposed || !exposed->isExposed() || !main || main->windowHandle() != exposed)
            return false;
        // Without this filter, sendEvent delivers the expose as Qt would have.
        QCoreApplication::instance()->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, e);
        std::printf("shown %.1f\n", static_cast<double>(realTimeNs() - launchNs_) / 1e6);
        std::fflush(stdout);
        deleteLater();
        return true;
    }

private:
    long long launchNs_;
    std::function<const QWidget*()> window_;
};

} // namespace

void reportFirstExposeWhenAsked(std::function<const QWidget*()> window)
{
    const auto launch = launchNs();
    if (!launch)
        return;
    auto* reporter = new FirstExposeReporter(*launch, std::move(window));
    reporter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(reporter);
}

} // namespace platform::ui
