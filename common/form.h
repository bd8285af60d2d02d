#pragma once

// A window of a program: named controls at twip places, handlers bound to their events,
// and a surface that Print writes on beneath the controls.

#include "controls.h"

#include <QAbstractButton>
#include <QStringList>
#include <QWidget>

class QScrollArea;

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace form {

enum class WindowKind {
    Main,       // ordinary window: title bar with minimize, maximize and close boxes
    Tool,       // narrow title bar, close box only, not listed in the taskbar
    CloseOnly,  // ordinary window with a close box only
    Borderless, // no border and no title bar
};

struct WindowProps {
    const char* name = "";
    QString caption = {};
    int width = 0; // client area, twips
    int height = 0;
    WindowKind kind = WindowKind::Main;
    bool fixedSize = false;
    std::optional<QPoint> place = {}; // client area's top-left on the screen, twips
    bool centred = false;             // otherwise the window system places it
    bool fitsScreen = false;          // on a screen too small for it, it takes the screen and its content scrolls
    QFont font = msSansSerif(8.25);
    Picture icon = {};
    QString accessible = {}; // the caption when empty
    int printWidth = 0;      // twips that printed text may take from the left edge; 0: all of it
};

// One item of Print: a text is written unchanged, a number in its print form.
struct PrintItem {
    PrintItem(const QString& text)
        : text(text)
    {
    }
    PrintItem(const char* text)
        : text(QString::fromUtf8(text))
    {
    }
    PrintItem(double number);
    PrintItem(int number)
        : PrintItem(double(number))
    {
    }
    QString text;
};

enum class LineEnd { Break, Stay };

// A line of printed text as it is drawn, with its place in the window.
struct DrawnLine {
    QString text;
    QRect place;
};

// Runs one event's handler: a failure it does not trap becomes a message box naming the
// failure, and the program goes on. While events are stopped, no handler runs.
void runHandler(const std::function<void()>& handler);
// The program stops the events when it ends, and they flow again when another one starts.
void stopEvents(bool stopped);
// Failures that no handler trapped and the runtime reported in its own words, since start.
int unhandledFailures();

class PrintSurface;

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const WindowProps& props);
    ~Form() override;

    virtual void Form_Load() {}

    // Places the window as its definition says, before it is first shown.
    void placeOnce();

    // Where the content scrolls (the window is larger than the screen), its top-left comes into
    // sight, as a new page of the window begins.
    void showTop();

    void print(std::initializer_list<PrintItem> items, LineEnd end = LineEnd::Break);
    void cls();
    // The printed text line by line, as Print wrote it; read out as the window's printed text.
    const QStringList& printedLines() const { return printed_; }
    // The printed text as it is drawn: a line wider than the print width goes on beneath, broken
    // where one Print ended and the next went on, never inside one.
    std::vector<DrawnLine> drawnLines() const;

protected:
    template <class F> void onClick(QAbstractButton* button, void (F::*handler)())
    {
        auto* self = static_cast<F*>(this);
        connect(button, &QAbstractButton::clicked, this, [self, handler] { runHandler([&] { (self->*handler)(); }); });
    }
    template <class F> void onClick(ComboBox* list, void (F::*handler)())
    {
        auto* self = static_cast<F*>(this);
        connect(list, &ComboBox::clicked, this, [self, handler] { runHandler([&] { (self->*handler)(); }); });
    }
    template <class F> void onGotFocus(QWidget* control, void (F::*handler)())
    {
        auto* self = static_cast<F*>(this);
        watchFocus(control, [self, handler] { runHandler([&] { (self->*handler)(); }); });
    }
    // Enter in the text box presses the button that computes from it, as a click would.
    void pressOnEnter(TextBox* box, QAbstractButton* button);
    // Enter in the list's text field presses the button, as in a text box.
    void pressOnEnter(ComboBox* list, QAbstractButton* button);
    // Escape anywhere in the window runs the handler (the window's own way out: OK, back, hide).
    template <class F> void onEscape(void (F::*handler)())
    {
        auto* self = static_cast<F*>(this);
        watchEscape([self, handler] { runHandler([&] { (self->*handler)(); }); });
    }
    // The keyboard order of the controls that take the focus, first to last.
    void setTabOrder(std::initializer_list<QWidget*> order);

    void resizeEvent(QResizeEvent* event) override;
    // Tab passes over a control that another one covers: keys typed into it would go unseen.
    bool focusNextPrevChild(bool next) override;

private:
    void watchFocus(QWidget* control, std::function<void()> gotFocus);
    void watchEscape(std::function<void()> escaped);
    QSize scrollWithin(const QSize& room);

    WindowProps props_;
    PrintSurface* surface_;
    QScrollArea* scroller_ = nullptr; // holds the controls while the window is smaller than they need
    QStringList printed_;
    QList<QStringList> pieces_; // each printed line as the Prints that wrote it
    bool lineOpen_ = false;
    bool placed_ = false;
};

} // namespace form
