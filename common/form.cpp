/*
 * Runs event handlers under a catch that reports failures in a message box and lets the program go
 * on, and defines Form, the base window. A Form keeps printed text both as whole lines and as the
 * pieces each print call added. print and cls change both and tell the PrintSurface, a child made
 * first and so lying beneath the controls, which repaints from drawnLines and exposes the text to
 * screen readers. placeOnce sizes and places the window once, moving the controls into a scrolling
 * area when the screen is too small. Tab moves skip covered controls, and helpers wire Enter to a
 * button, Escape to a handler and focus-taking to a GotFocus handler.
 */
#include "form.h"

#include "dialogs.h"
#include "value.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>

#include <algorithm>

namespace form {
namespace {

// While true, runHandler drops every handler without running it; set through stopEvents.
bool eventsStopped = false;
int failuresReported = 0;

QString failureText(Failure failure)
{
    switch (failure) {
    case Failure::DivisionByZero: return QCoreApplication::translate("form", "Dijeljenje nulom.");
    case Failure::Overflow: return QCoreApplication::translate("form", "Prekoračenje: broj je prevelik.");
    case Failure::TypeMismatch: return QCoreApplication::translate("form", "Neodgovarajući tip podatka.");
    case Failure::IndexOutOfRange: return QCoreApplication::translate("form", "Indeks je izvan dozvoljenog opsega.");
    }
    return {};
}

void reportUnhandled(const QString& what)
{
    // Counted before the box opens, so the count is already up to date while the box, or a test's
    // service answering it, runs.
    ++failuresReported;
    messageBox(QCoreApplication::translate("form", "Greška u radu programa: %1\nProgram nastavlja s radom.").arg(what),
               QApplication::applicationName());
}

} // namespace

// An Error shows its failure's own text and any other std::exception a general one. Exceptions not
// derived from std::exception are not caught here and pass on to the caller.
void runHandler(const std::function<void()>& handler)
{
    if (eventsStopped)
        return;
    try {
        handler();
    } catch (const Error& error) {
        reportUnhandled(failureText(error.failure()));
    } catch (const std::exception&) {
        reportUnhandled(QCoreApplication::translate("form", "neočekivana greška."));
    }
}

void stopEvents(bool stopped) { eventsStopped = stopped; }

int unhandledFailures() { return failuresReported; }

PrintItem::PrintItem(double number)
    : text(QString::fromStdString(printForm(number)))
{
}

// The window's own surface for printed text; it lies beneath every control.
class PrintSurface : public QWidget {
public:
    explicit PrintSurface(Form* window)
        : QWidget(window)
        , window_(window)
    {
        // Mouse-transparent and without focus, so clicks reach what lies beneath and Tab never
        // stops on it.
        setObjectName(QStringLiteral("printedText"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(QCoreApplication::translate("form", "Ispisani postupak"));
    }

    void changed()
    {
        // The accessible description joins the whole printed lines, not the wrapped rows that are
        // drawn, so each print reads as one line.
        setAccessibleDescription(window_->printedLines().join(QLatin1Char('\n')));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        // drawText takes a baseline, so adding the ascent to a row's top puts the text's top at
        // the top of its rectangle.
        const int ascent = QFontMetrics(font()).ascent();
        for (const DrawnLine& line : window_->drawnLines())
            painter.drawText(line.place.left(), line.place.top() + ascent, line.text);
    }

private:
    const Form* window_;
};

// Delivers GotFocus when a control takes the focus, also as the first control of a newly
// activated window; not when focus merely returns after a popup or another application.
class FocusWatcher : public QObject {
public:
    FocusWatcher(QWidget* control, std::function<void()> gotFocus)
        : QObject(control)
        , gotFocus_(std::move(gotFocus))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus leaving for another window or a popup marks the next FocusIn as a return,
            // which fires no GotFocus; any other reason, such as Tab or a click elsewhere, leaves
            // it unmarked.
            awayOnly_ = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        } else if (event->type() == QEvent::FocusIn) {
            const bool returning = awayOnly_;
            awayOnly_ = false;
            if (!returning)
                gotFocus_();
        }
        // Returns false so the control itself still gets every focus event.
        return false;
    }

private:
    std::function<void()> gotFocus_;
    bool awayOnly_ = false;
};

Form::Form(const WindowProps& props)
    : props_(props)
    , surface_(new PrintSurface(this))
{
    setObjectName(QString::fromLatin1(props.name));
    // Closing the window deletes it, which runs the destructor below.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(props.caption);
    setAccessibleName(props.accessible.isEmpty() ? props.caption.trimmed() : props.accessible);
    setFont(props.font);
    if (!props.icon.isNull())
        setWindowIcon(icon(props.icon));

    // Main keeps a plain window; CustomizeWindowHint leaves Tool and CloseOnly with only a title
    // and a close button, Tool also as a tool window; Borderless has no frame at all.
    Qt::WindowFlags flags = Qt::Window;
    switch (props.kind) {
    case WindowKind::Main: break;
    case WindowKind::Tool:
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case WindowKind::CloseOnly:
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case WindowKind::Borderless: flags = Qt::Window | Qt::FramelessWindowHint; break;
    }
    setWindowFlags(flags);

    const QSize size = pixelSize(props.width, props.height);
    if (props.fixedSize)
        setFixedSize(size);
    else
        resize(size);
    // The surface covers the whole window; resizeEvent keeps it so while there is no scrolling
    // area.
    surface_->setGeometry(rect());
}

Form::~Form()
{
    // The handlers belong to the part of the window that is already gone: closing the
    // window below (a focus leaving a list, say) must not reach them.
    for (QObject* child : findChildren<QObject*>()) {
        // This destructor runs after the derived window's, so handlers connected with this window
        // as context are cut off and focus watchers deleted before the children go. dynamic_cast
        // gives null for any other child, and deleting null does nothing.
        child->disconnect(this);
        delete dynamic_cast<FocusWatcher*>(child);
    }
}

void Form::placeOnce()
{
    if (placed_)
        return;
    // Set before any work, so every later call returns at once, even one made while this call is
    // still placing.
    placed_ = true;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the room is empty and fitting and centring are skipped; an explicit place
    // still applies.
    QRect room = screen ? screen->availableGeometry() : QRect();
    QSize size = pixelSize(props_.width, props_.height);
    if (props_.fitsScreen && screen) {
        // The frame is not there before the window is shown: room for a usual one is kept free.
        const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
        // Example: a frame width of 4 and a title bar of 30 on a room of 1920 by 1040 leave 1912
        // by 1006.
        room.adjust(border, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this), -border, -border);
        size = scrollWithin(room.size());
    }
    if (props_.place) {
        // An explicit place, in twips, wins over centring; without either the window keeps the
        // size set in the constructor and the system's position.
        setGeometry(QRect(pixels(props_.place->x(), props_.place->y()), size));
    } else if (props_.centred && screen) {
        QRect centred(QPoint(), size);
        centred.moveCenter(room.center());
        setGeometry(centred);
    }
}

// Where the room is smaller than the window, the controls move into a scrolling area that fills
// the window, and the window takes the room; its size, either way.
QSize Form::scrollWithin(const QSize& room)
{
    const QSize content = pixelSize(props_.width, props_.height);
    // A content that fits the room on both sides changes nothing and keeps its own size.
    if (content.width() <= room.width() && content.height() <= room.height())
        return content;
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("scroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    // Made without a parent; setWidget then takes it into the scroll area.
    auto* inside = new QWidget;
    inside->setObjectName(QStringLiteral("content"));
    inside->resize(content);
    scroller_->setWidget(inside);
    // Moved within the same window, before it is shown: each keeps its place, visibility and
    // place in the keyboard order. Only the control to take the focus is forgotten on the way.
    QWidget* focused = focusWidget();
    // Copied first because moving a child changes the window's child list. The scroll area stays,
    // and so do child windows, while the print surface moves too, hence its new geometry below.
    const QObjectList controls = children();
    for (QObject* child : controls)
        if (auto* control = qobject_cast<QWidget*>(child); control && control != scroller_ && !control->isWindow())
            control->setParent(inside);
    surface_->setGeometry(inside->rect());
    // Focus is set again only when a control had been chosen before the move.
    if (focused)
        focused->setFocus();
    // The control that takes the focus comes into sight, by Tab or by the program alike.
    connect(qApp, &QApplication::focusChanged, scroller_, [this](QWidget*, QWidget* now) {
        if (now && scroller_->widget()->isAncestorOf(now))
            scroller_->ensureWidgetVisible(now);
    });
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // A bar is added on the other side when one side overflows. Example: content 800 by 700 in a
    // room of 1000 by 600 with a 16-pixel bar gives 816 by 600.
    const QSize size(std::min(room.width(), content.width() + (content.height() > room.height() ? bar : 0)),
                     std::min(room.height(), content.height() + (content.width() > room.width() ? bar : 0)));
    if (props_.fixedSize)
        setFixedSize(size);
    else
        resize(size);
    scroller_->setGeometry(rect());
    return size;
}

void Form::showTop()
{
    // Without a scrolling area there is nothing to scroll back.
    if (!scroller_)
        return;
    scroller_->horizontalScrollBar()->setValue(0);
    scroller_->verticalScrollBar()->setValue(0);
}

void Form::print(std::initializer_list<PrintItem> items, LineEnd end)
{
    QString text;
    for (const PrintItem& item : items)
        text += item.text;
    // A line left open by a previous Stay gets the text added both to its whole line and as one
    // more piece; otherwise it starts a new line. All items of one call form a single piece, so
    // wrapping never splits them.
    if (lineOpen_ && !printed_.isEmpty()) {
        printed_.last() += text;
        pieces_.last().append(text);
    } else {
        printed_.append(text);
        pieces_.append({text});
    }
    // Any end but Stay closes the line, so the next print starts a new one.
    lineOpen_ = end == LineEnd::Stay;
    surface_->changed();
}

void Form::cls()
{
    printed_.clear();
    pieces_.clear();
    lineOpen_ = false;
    surface_->changed();
}

std::vector<DrawnLine> Form::drawnLines() const
{
    const QFontMetrics metrics(font());
    // The room is the narrower of the print width, when set and given in twips, and the window's
    // width.
    const int room = props_.printWidth > 0 ? std::min(pixels(props_.printWidth), width()) : width();
    // Trailing blanks draw nothing: they may run past the room.
    const auto drawnWidth = [&](const QString& text) {
        qsizetype end = text.size();
        while (end > 0 && text[end - 1] == QLatin1Char(' '))
            --end;
        return metrics.horizontalAdvance(text.left(end));
    };
    std::vector<DrawnLine> drawn;
    const auto add = [&](const QString& text) {
        // Rows stack by count times the font's height, so row n starts n heights down.
        const int top = int(drawn.size()) * metrics.height();
        drawn.push_back({text, QRect(0, top, drawnWidth(text), metrics.height())});
    };
    for (const QStringList& pieces : pieces_) {
        QString line;
        for (const QString& piece : pieces) {
            // Wrapping happens only between pieces. A piece wider than the room stays whole on a
            // row of its own, since an empty row always takes it. Example: room 100 with pieces 60
            // and 50 wide: 110 is over, so 50 starts a new row.
            if (!line.isEmpty() && drawnWidth(line + piece) > room) {
                add(line);
                line.clear();
            }
            line += piece;
        }
        // Every printed line yields at least one row, so an empty print leaves a blank row.
        add(line);
    }
    return drawn;
}

// Chains each control to the next; a list of one or none changes nothing.
void Form::setTabOrder(std::initializer_list<QWidget*> order)
{
    QWidget* previous = nullptr;
    for (QWidget* control : order) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // With a scrolling area only it follows the window; the surface keeps the content's size.
    if (scroller_)
        scroller_->setGeometry(rect());
    else
        surface_->setGeometry(rect());
}

bool Form::focusNextPrevChild(bool next)
{
    QWidget* start = focusWidget();
    // Repeats Qt's step until the focus lands on an uncovered control, comes back to where it
    // started or is gone. After 256 steps it stays wherever it reached, covered or not.
    for (int step = 0; step < 256; ++step) { // bounded: a window has far fewer controls
        if (!QWidget::focusNextPrevChild(next))
            return false;
        QWidget* now = focusWidget();
        if (!now || now == start || !isCovered(now))
            return true;
    }
    return true;
}

void Form::pressOnEnter(TextBox* box, QAbstractButton* button)
{
    // Tied to the button's lifetime; Enter does nothing while the button is hidden or disabled.
    connect(box, &QLineEdit::returnPressed, button, [button] {
        if (button->isVisible() && button->isEnabled())
            button->click();
    });
}

void Form::pressOnEnter(ComboBox* list, QAbstractButton* button)
{
    // Listens on the list's text field, where Enter is pressed.
    connect(list->lineEdit(), &QLineEdit::returnPressed, button, [button] {
        if (button->isVisible() && button->isEnabled())
            button->click();
    });
}

void Form::watchEscape(std::function<void()> escaped)
{
    // The shortcut belongs to the window, so Escape fires while the focus is anywhere in it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, std::move(escaped));
}

void Form::watchFocus(QWidget* control, std::function<void()> gotFocus)
{
    // Owned by the control, so it goes with it or in the destructor above.
    new FocusWatcher(control, std::move(gotFocus));
}

} // namespace form
