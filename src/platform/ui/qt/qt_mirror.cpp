#include "platform/ui/qt/qt_mirror.h"

#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/qt/key_map.h"
#include "platform/ui/qt_font.h"
#include "platform/ui/text_box.h"
#include "platform/ui/utf8.h"
#include "platform/web/web_pane.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleHints>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <map>
#include <set>

namespace platform::ui {

namespace {

int px(double units, double upp)
{
    return static_cast<int>(std::lround(units / upp));
}

QRect pixelRect(const Control::BaseState& b, double upp)
{
    return QRect(px(b.left, upp), px(b.top, upp), px(b.width, upp), px(b.height, upp));
}

QColor qcolor(Color c)
{
    return QColor(c.r, c.g, c.b);
}

QString plainLines(const std::string& text)
{
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QCursor cursorOf(const Control::BaseState& b)
{
    switch (b.pointer) {
    case Cursor::SizeAll:
        return QCursor(Qt::SizeAllCursor);
    case Cursor::Custom:
        if (const QImage* img = b.mouseIcon.image())
            return QCursor(QPixmap::fromImage(*img));
        return QCursor(Qt::ArrowCursor);
    default:
        return QCursor(Qt::ArrowCursor);
    }
}

// Tool tips are plain text: a tip built from server data must not turn into markup.
QString tipOf(const std::string& text)
{
    return text.empty() ? QString()
                        : Qt::convertFromPlainText(QString::fromStdString(text), Qt::WhiteSpaceNormal);
}

void paintImage(QPainter& p, const Image& img, double upp)
{
    const QImage* pic = img.state().picture.image();
    if (!pic)
        return;
    QRect r = pixelRect(img.base(), upp);
    if (img.state().stretch) {
        p.drawImage(r, *pic);
    } else {
        p.save();
        p.setClipRect(r);
        p.drawImage(r.topLeft(), *pic);
        p.restore();
    }
}

void paintLabel(QPainter& p, const Label& label, double upp)
{
    QRect r = pixelRect(label.base(), upp);
    const auto& st = label.state();
    if (st.backStyle == Back::Opaque)
        p.fillRect(r, qcolor(label.style().backColor));
    if (st.caption.empty())
        return;
    int align = st.alignment == Align::Center ? Qt::AlignHCenter
        : st.alignment == Align::Right        ? Qt::AlignRight
                                              : Qt::AlignLeft;
    p.setFont(toQFont(label.style().font));
    p.setPen(qcolor(label.style().foreColor));
    // drawText with a QString is always plain text: no markup, no mnemonics.
    p.drawText(r, align | Qt::AlignTop | Qt::TextWordWrap, plainLines(st.caption));
}

// Paints a container: back colour, border, background picture, painted pictures, then
// its graphical children back to front.
void paintContainer(QPainter& p, const QRect& area, Container& c)
{
    const auto& canvas = c.canvas();
    double upp = unitsPerPixel(canvas.scale);
    p.fillRect(area, qcolor(canvas.backColor));
    double origin = c.originOffsetPixels();
    if (origin > 0) {
        p.setPen(QColor(0, 0, 0));
        p.drawRect(area.adjusted(0, 0, -1, -1));
    }
    p.save();
    p.translate(origin, origin);
    if (const QImage* bg = canvas.picture.image())
        p.drawImage(QPoint(0, 0), *bg);
    for (const auto& op : canvas.painted) {
        const QImage* img = op.picture.image();
        if (!img)
            continue;
        QRectF dest(op.x / upp, op.y / upp, op.width / upp, op.height / upp);
        QRectF src = op.wholeSource
            ? QRectF(img->rect())
            : QRectF(op.srcX / upp, op.srcY / upp, op.srcWidth / upp, op.srcHeight / upp);
        p.drawImage(dest, *img, src);
    }
    for (Control* child : c.graphicalChildren()) {
        if (!child->base().visible)
            continue;
        if (child->kind() == ControlKind::Image)
            paintImage(p, static_cast<const Image&>(*child), upp);
        else if (child->kind() == ControlKind::Label)
            paintLabel(p, static_cast<const Label&>(*child), upp);
    }
    p.restore();
}

} // namespace

// Delivers key presses of every mirrored widget to its form.
class KeyRouter final : public QObject {
public:
    KeyRouter(QtMirror::Impl& impl, Form& form)
        : impl_(impl)
        , form_(form)
    { }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QtMirror::Impl& impl_;
    Form& form_;
};

// The widget that paints a form or a picture box and feeds it the mouse.
class SurfaceWidget final : public QWidget {
public:
    SurfaceWidget(QtMirror::Impl& impl, Container& c, QWidget* parent)
        : QWidget(parent)
        , impl_(impl)
        , c_(c)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }
    Container& container() const { return c_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paintContainer(p, rect(), c_);
    }
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void toUnits(QPointF pos, double& x, double& y) const
    {
        double upp = unitsPerPixel(c_.canvas().scale);
        x = (pos.x() - c_.originOffsetPixels()) * upp;
        y = (pos.y() - c_.originOffsetPixels()) * upp;
    }
    void updateCursor(double x, double y);

    QtMirror::Impl& impl_;
    Container& c_;
};

class LineEdit final : public QLineEdit {
public:
    LineEdit(TextBox& box, QWidget* parent)
        : QLineEdit(parent)
        , box_(box)
    {
        setFocusPolicy(Qt::NoFocus);
        setMouseTracking(true);
    }

protected:
    // An input method's committed text is typed through the model; the pre-edit stays
    // Qt's to show.
    void inputMethodEvent(QInputMethodEvent* e) override
    {
        QString commit = e->commitString();
        QInputMethodEvent rest(e->preeditString(), e->attributes());
        QLineEdit::inputMethodEvent(&rest);
        if (!commit.isEmpty())
            box_.typeText(commit.toStdString());
    }

private:
    TextBox& box_;
};

struct QtMirror::Impl {
    struct View {
        Form* form = nullptr;
        std::unique_ptr<SurfaceWidget> window;
        std::unique_ptr<KeyRouter> keys;
        std::map<const Control*, QPointer<QWidget>> widgets;
        std::map<const Control*, bool> ownsWidget;
        QRect applied;
        bool syncing = false;
    };

    explicit Impl(Toolkit& tk)
        : toolkit(tk)
    { }

    View& view(Form& f)
    {
        auto& v = views[&f];
        if (!v) {
            v = std::make_unique<View>();
            v->form = &f;
            v->keys = std::make_unique<KeyRouter>(*this, f);
            v->window = std::make_unique<SurfaceWidget>(*this, f, nullptr);
            v->window->installEventFilter(v->keys.get());
            v->window->setFocusPolicy(Qt::StrongFocus);
        }
        return *v;
    }

    void schedule(Form& f)
    {
        dirty.insert(&f);
        if (scheduled)
            return;
        scheduled = true;
        QTimer::singleShot(0, [alive = std::weak_ptr<bool>(alive), this] {
            if (alive.lock())
                flush();
        });
    }

    void flush()
    {
        scheduled = false;
        auto forms = std::move(dirty);
        dirty.clear();
        for (Form* f : forms)
            if (views.count(f))
                sync(*views[f]);
    }

    // The large pictures a window shows start decoding on workers when it is about to be
    // shown, so that they are ready, or nearly, when it first paints.
    static void decodeAhead(Container& c)
    {
        c.canvas().picture.decodeAhead();
        for (const auto& op : c.canvas().painted)
            op.picture.decodeAhead();
        for (Control* child : c.graphicalChildren())
            if (child->base().visible && child->kind() == ControlKind::Image)
                static_cast<Image&>(*child).state().picture.decodeAhead();
        for (Control* child : c.windowedChildren())
            if (child->base().visible && child->kind() == ControlKind::PictureBox)
                decodeAhead(static_cast<PictureBox&>(*child));
    }

    void applyWindow(View& v)
    {
        Form& f = *v.form;
        const auto& s = f.state();
        SurfaceWidget* w = v.window.get();
        Qt::WindowFlags flags = Qt::Window;
        if (s.borderless)
            flags |= Qt::FramelessWindowHint;
        if (!s.showInTaskbar)
            flags = (flags & ~Qt::Window) | Qt::Tool;
        if (s.topmost)
            flags |= Qt::WindowStaysOnTopHint;
        bool reshow = false;
        if (w->windowFlags() != flags) {
            reshow = w->isVisible(); // new flags hide the window
            w->setWindowFlags(flags);
        }
        w->setAttribute(Qt::WA_ShowWithoutActivating, !s.activateOnShow);
        w->setWindowTitle(QString::fromStdString(s.caption));
        if (const QImage* icon = s.icon.image())
            w->setWindowIcon(QIcon(QPixmap::fromImage(*icon)));
        w->setWindowOpacity(s.opacity / 255.0);
        QRect r(px(s.left, kTwipsPerPixel), px(s.top, kTwipsPerPixel), px(s.width, kTwipsPerPixel),
            px(s.height, kTwipsPerPixel));
        if (r != v.applied) {
            v.applied = r;
            w->setGeometry(r);
        }
        if (!s.visible || !f.isLoaded()) {
            w->hide();
            return;
        }
        if (!w->isVisible())
            decodeAhead(f);
        switch (s.windowState) {
        case window_state::Minimized:
            if (!w->isMinimized() || !w->isVisible() || reshow)
                w->showMinimized();
            break;
        case window_state::Maximized:
            if (!w->isMaximized() || !w->isVisible() || reshow)
                w->showMaximized();
            break;
        default:
            if (!w->isVisible() || w->isMinimized() || w->isMaximized() || reshow) {
                w->showNormal();
                w->raise();
                if (s.activateOnShow)
                    w->activateWindow();
            }
            break;
        }
    }

    QWidget* makeWidget(View& v, Control& c, QWidget* parent)
    {
        QWidget* w = nullptr;
        bool owned = true;
        switch (c.kind()) {
        case ControlKind::PictureBox:
            w = new SurfaceWidget(*this, static_cast<PictureBox&>(c), parent);
            break;
        case ControlKind::ListBox: {
            auto* list = new QListWidget(parent);
            list->setFocusPolicy(Qt::NoFocus);
            list->setUniformItemSizes(true);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
            list->viewport()->installEventFilter(v.keys.get());
            list->viewport()->setMouseTracking(true);
            auto& box = static_cast<ListBox&>(c);
            QObject::connect(
                list->verticalScrollBar(), &QScrollBar::valueChanged, list, [this, &box](int value) {
                    if (!syncingAny)
                        box.scrolledTo(value);
                });
            w = list;
            break;
        }
        case ControlKind::TextBox: {
            auto& box = static_cast<TextBox&>(c);
            auto* edit = new LineEdit(box, parent);
            QObject::connect(
                edit, &QLineEdit::selectionChanged, edit, [this, edit, &box] { selectionBack(edit, box); });
            QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit,
                [this, edit, &box](int, int) { selectionBack(edit, box); });
            w = edit;
            break;
        }
        case ControlKind::WebPane:
            w = static_cast<web::WebPane&>(c).backend().widget();
            owned = false;
            if (w)
                w->setParent(parent);
            break;
        default:
            return nullptr;
        }
        if (!w)
            return nullptr;
        w->installEventFilter(v.keys.get());
        v.widgets[&c] = w;
        v.ownsWidget[&c] = owned;
        return w;
    }

    void selectionBack(QLineEdit* edit, TextBox& box)
    {
        if (syncingAny)
            return;
        int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        int length = edit->hasSelectedText() ? static_cast<int>(edit->selectedText().size()) : 0;
        box.selectedByUser(start, length);
    }

    void syncList(QListWidget* list, ListBox& box)
    {
        const auto& st = box.state();
        list->setFont(toQFont(box.style().font));
        QPalette pal = list->palette();
        pal.setColor(QPalette::Base, qcolor(box.style().backColor));
        pal.setColor(QPalette::Text, qcolor(box.style().foreColor));
        list->setPalette(pal);
        list->setFrameShape(st.borderStyle == Border::None ? QFrame::NoFrame : QFrame::Box);
        list->setLineWidth(1);
        int rowHeight = static_cast<int>(box.rowHeightPixels());
        bool same = list->count() == static_cast<int>(st.rows.size());
        for (int i = 0; same && i < list->count(); ++i)
            same = list->item(i)->text() == QString::fromStdString(st.rows[i].text);
        if (!same) {
            list->clear();
            for (const auto& row : st.rows) {
                auto* item = new QListWidgetItem(QString::fromStdString(row.text), list);
                item->setSizeHint(QSize(0, rowHeight));
            }
        }
        list->setCurrentRow(st.listIndex);
        list->verticalScrollBar()->setValue(st.topIndex);
    }

    void syncText(QLineEdit* edit, TextBox& box)
    {
        const auto& st = box.state();
        edit->setFont(toQFont(box.style().font));
        QPalette pal = edit->palette();
        pal.setColor(QPalette::Base, qcolor(box.style().backColor));
        pal.setColor(QPalette::Text, qcolor(box.style().foreColor));
        edit->setPalette(pal);
        edit->setFrame(st.borderStyle != Border::None);
        edit->setReadOnly(st.locked);
        QString text = QString::fromStdString(st.text);
        if (edit->text() != text)
            edit->setText(text);
        if (st.selLength > 0)
            edit->setSelection(st.selStart, st.selLength);
        else
            edit->setCursorPosition(st.selStart);
    }

    void syncContainer(View& v, Container& c, QWidget* surface, std::set<const Control*>& seen)
    {
        double upp = unitsPerPixel(c.canvas().scale);
        int origin = static_cast<int>(c.originOffsetPixels());
        for (Control* child : c.windowedChildren()) {
            QWidget* w = v.widgets.count(child) ? v.widgets[child].data() : nullptr;
            if (!w)
                w = makeWidget(v, *child, surface);
            if (!w)
                continue;
            seen.insert(child);
            const auto& b = child->base();
            w->setGeometry(pixelRect(b, upp).translated(origin, origin));
            w->setEnabled(b.enabled);
            w->setToolTip(tipOf(b.toolTip));
            w->setCursor(cursorOf(b));
            switch (child->kind()) {
            case ControlKind::PictureBox: {
                auto& box = static_cast<PictureBox&>(*child);
                syncContainer(v, box, w, seen);
                w->update();
                break;
            }
            case ControlKind::ListBox:
                syncList(static_cast<QListWidget*>(w), static_cast<ListBox&>(*child));
                break;
            case ControlKind::TextBox:
                syncText(static_cast<QLineEdit*>(w), static_cast<TextBox&>(*child));
                break;
            default:
                break;
            }
            w->setVisible(b.visible);
            w->raise(); // back to front: the last one raised is on top
        }
        surface->update();
    }

    void sync(View& v)
    {
        if (!v.form->isLoaded())
            return;
        syncingAny = true;
        std::set<const Control*> seen;
        syncContainer(v, *v.form, v.window.get(), seen);
        for (auto& [control, w] : v.widgets)
            if (w && !seen.count(control))
                w->hide(); // unloaded array members
        syncingAny = false;
        if (Control* f = toolkit.focusedControl(); f && f->form() == v.form)
            giveQtFocus(v, f);
    }

    void giveQtFocus(View& v, Control* c)
    {
        auto it = v.widgets.find(c);
        QWidget* w = it == v.widgets.end() ? nullptr : it->second.data();
        if (w && !w->hasFocus())
            w->setFocus(Qt::OtherFocusReason);
    }

    // Key presses of a form's widgets, as KeyDown and, for characters, KeyPress.
    void key(Form& f, QKeyEvent* e)
    {
        int mods = shiftMaskFromQt(e->modifiers());
        if (int code = virtualKeyFromQt(e->key(), e->modifiers()))
            f.keyDown(code, mods);
        if (e->matches(QKeySequence::Paste)) {
            if (Control* c = f.ActiveControl(); c && c->kind() == ControlKind::TextBox)
                static_cast<TextBox*>(c)->typeText(QGuiApplication::clipboard()->text().toStdString());
            return;
        }
        int special = e->key() == Qt::Key_Backspace                     ? 8
            : (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) ? 13
            : e->key() == Qt::Key_Escape                                ? 27
            : e->key() == Qt::Key_Tab                                   ? 9
                                                                        : 0;
        if (special) {
            f.keyPress(special);
            return;
        }
        if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return;
        for (char32_t ch : utf8::decode(e->text().toStdString()))
            if (ch >= 32 && ch != 127)
                f.keyPress(static_cast<int>(ch));
    }

    // Mouse input on a native widget (list or text box), as input on its container.
    void nativeMouse(Form& f, QWidget* w, QMouseEvent* e)
    {
        const Control* control = nullptr;
        QWidget* native = w;
        for (auto& [c, widget] : views[&f]->widgets)
            if (widget && (widget == w || widget->isAncestorOf(w))) {
                control = c;
                native = widget;
            }
        if (!control)
            return;
        Container& parent = control->parent();
        QWidget* surface = native->parentWidget();
        QPointF pos = w->mapTo(surface, e->position().toPoint());
        double upp = unitsPerPixel(parent.canvas().scale);
        double x = (pos.x() - parent.originOffsetPixels()) * upp;
        double y = (pos.y() - parent.originOffsetPixels()) * upp;
        int mods = shiftMaskFromQt(e->modifiers());
        auto* list = control->kind() == ControlKind::ListBox ? static_cast<QListWidget*>(native) : nullptr;
        auto* box = const_cast<Control*>(control);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            parent.mouseDown(x, y, buttonsFromQt(e->button()), mods);
            if (list && e->button() == Qt::LeftButton) {
                int row = list->indexAt(list->viewport()->mapFrom(w, e->position().toPoint())).row();
                if (e->type() == QEvent::MouseButtonDblClick)
                    static_cast<ListBox*>(box)->doubleClickRow(row);
                else
                    static_cast<ListBox*>(box)->pickRow(row);
            }
            break;
        case QEvent::MouseMove:
            parent.mouseMove(x, y, buttonsFromQt(e->buttons()), mods);
            break;
        case QEvent::MouseButtonRelease:
            parent.mouseUp(x, y, buttonsFromQt(e->button()), mods);
            break;
        default:
            break;
        }
    }

    Toolkit& toolkit;
    std::map<Form*, std::unique_ptr<View>> views;
    std::set<Form*> dirty;
    bool scheduled = false;
    bool syncingAny = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

bool KeyRouter::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::ShortcutOverride:
        e->accept(); // every key is the form's, none a shortcut
        return true;
    case QEvent::KeyPress:
        impl_.key(form_, static_cast<QKeyEvent*>(e));
        return true;
    case QEvent::KeyRelease:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || dynamic_cast<SurfaceWidget*>(w))
            return false; // surfaces route their own mouse
        impl_.nativeMouse(form_, w, static_cast<QMouseEvent*>(e));
        // Lists select through the model; text boxes also place their caret natively.
        return qobject_cast<QLineEdit*>(w) == nullptr;
    }
    default:
        return false;
    }
}

void SurfaceWidget::mousePressEvent(QMouseEvent* e)
{
    double x, y;
    toUnits(e->position(), x, y);
    c_.mouseDown(x, y, buttonsFromQt(e->button()), shiftMaskFromQt(e->modifiers()));
    e->accept();
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* e)
{
    double x, y;
    toUnits(e->position(), x, y);
    if (e->buttons() == Qt::NoButton)
        updateCursor(x, y);
    c_.mouseMove(x, y, buttonsFromQt(e->buttons()), shiftMaskFromQt(e->modifiers()));
    e->accept();
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* e)
{
    double x, y;
    toUnits(e->position(), x, y);
    c_.mouseUp(x, y, buttonsFromQt(e->button()), shiftMaskFromQt(e->modifiers()));
    e->accept();
}

void SurfaceWidget::updateCursor(double x, double y)
{
    Control* hit = c_.hitTest(x, y);
    if (hit && !hit->isWindowed())
        setCursor(cursorOf(hit->base()));
    else if (Control* self = c_.asControl())
        setCursor(cursorOf(self->base()));
    else
        unsetCursor();
}

bool SurfaceWidget::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        double x, y;
        toUnits(help->pos(), x, y);
        Control* hit = c_.hitTest(x, y);
        const Control* tipper = hit && !hit->isWindowed() ? hit : c_.asControl();
        QString tip = tipper ? tipOf(tipper->base().toolTip) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    if (e->type() == QEvent::WindowActivate && isWindow()) {
        Form* f = c_.form();
        f->activatedByUser();
        if (Control* focused = f->ActiveControl(); focused && impl_.views.count(f))
            impl_.giveQtFocus(*impl_.views[f], focused);
    }
    return QWidget::event(e);
}

void SurfaceWidget::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::WindowStateChange && isWindow()) {
        int state = isMinimized() ? window_state::Minimized
            : isMaximized()       ? window_state::Maximized
                                  : window_state::Normal;
        c_.form()->windowStateChangedByUser(state);
    }
    QWidget::changeEvent(e);
}

void SurfaceWidget::moveEvent(QMoveEvent* e)
{
    if (isWindow()) {
        Form* f = c_.form();
        auto it = impl_.views.find(f);
        if (it != impl_.views.end() && pos() != it->second->applied.topLeft()) {
            it->second->applied.moveTopLeft(pos());
            f->movedByUser(pos().x() * kTwipsPerPixel, pos().y() * kTwipsPerPixel);
        }
    }
    QWidget::moveEvent(e);
}

void SurfaceWidget::closeEvent(QCloseEvent* e)
{
    // Closing from outside is an Unload of the form, which may cancel it.
    e->ignore();
    c_.form()->Unload();
}

QtMirror::QtMirror(Toolkit& toolkit)
    : d_(std::make_unique<Impl>(toolkit))
{
    toolkit.attachMirror(this);
    toolkit.setDoubleClickMs(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

QtMirror::~QtMirror()
{
    d_->toolkit.detachMirror(this);
    *d_->alive = false;
    for (auto& [form, v] : d_->views)
        for (auto& [control, w] : v->widgets)
            if (w && !v->ownsWidget[control])
                w->setParent(nullptr); // web views belong to their panes
}

void QtMirror::flush()
{
    for (auto& [form, v] : d_->views)
        d_->dirty.insert(form);
    d_->flush();
}

QWidget* QtMirror::windowOf(Form& form)
{
    return d_->view(form).window.get();
}

QWidget* QtMirror::widgetOf(const Control& control)
{
    auto it = d_->views.find(control.form());
    if (it == d_->views.end())
        return nullptr;
    auto w = it->second->widgets.find(&control);
    return w == it->second->widgets.end() ? nullptr : w->second.data();
}

QImage QtMirror::grab(Form& form)
{
    auto& v = d_->view(form);
    d_->applyWindow(v);
    d_->sync(v);
    return v.window->grab().toImage();
}

bool QtMirror::savePng(Form& form, const std::string& path)
{
    return grab(form).save(QString::fromStdString(path), "PNG");
}

void QtMirror::windowChanged(Form& form)
{
    auto& v = d_->view(form);
    d_->applyWindow(v);
    d_->schedule(form);
}

void QtMirror::contentChanged(Form& form)
{
    if (form.isLoaded())
        d_->schedule(form);
}

void QtMirror::refreshNow(Form& form)
{
    auto& v = d_->view(form);
    d_->sync(v);
    v.window->repaint();
}

void QtMirror::focusChanged(Control* now)
{
    if (!now) {
        if (Form* f = d_->toolkit.activeForm(); f && d_->views.count(f))
            d_->views[f]->window->setFocus(Qt::OtherFocusReason);
        return;
    }
    auto it = d_->views.find(now->form());
    if (it == d_->views.end())
        return;
    d_->sync(*it->second);
    d_->giveQtFocus(*it->second, now);
}

void QtMirror::activate(Form& form)
{
    auto& v = d_->view(form);
    if (v.window->isVisible()) {
        v.window->raise();
        v.window->activateWindow();
    }
}

void QtMirror::startSystemMove(Form& form)
{
    auto& v = d_->view(form);
    if (QWindow* handle = v.window->windowHandle())
        handle->startSystemMove();
}

void QtMirror::formDestroyed(Form& form)
{
    auto it = d_->views.find(&form);
    if (it == d_->views.end())
        return;
    for (auto& [control, w] : it->second->widgets)
        if (w && !it->second->ownsWidget[control])
            w->setParent(nullptr);
    d_->dirty.erase(&form);
    d_->views.erase(it);
}

void QtMirror::controlDestroyed(Control& control)
{
    auto it = d_->views.find(control.form());
    if (it == d_->views.end())
        return;
    auto& v = *it->second;
    auto w = v.widgets.find(&control);
    if (w == v.widgets.end())
        return;
    if (w->second) {
        if (v.ownsWidget[&control])
            delete w->second.data();
        else
            w->second->setParent(nullptr);
    }
    v.widgets.erase(w);
    v.ownsWidget.erase(&control);
}

} // namespace platform::ui
