#pragma once

// The control kinds the windows are made of, each a real Qt widget with the few properties
// the programs use: caption, typing limit, list entries and index, pictures, fill colours.

#include "geometry.h"
#include "pictures.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

class QStylePainter;

#include <optional>

namespace form {

// One row of a window's control table. A field a kind of control does not have is left out.
struct Props {
    const char* name = "";
    Twips place;
    QString text = {};        // caption, text or starting text of a list
    QString accessible = {};  // accessible name; the caption when empty
    QString description = {}; // accessible description: what a picture or a result shows
    std::optional<QFont> font = {};
    std::optional<QColor> foreground = {};
    std::optional<QColor> background = {};
    Qt::Alignment alignment = {}; // of a label's or a text box's text; none: the kind's own
    bool bordered = false;        // a label's single-line border
    bool sizedToText = false;     // a label that takes the size of its text
    int typingLimit = 0;          // of a text box; zero is no limit
    bool shrinksToFit = false;    // a label's or text box's text that does not fit is drawn smaller
    bool selectable = false;      // a label whose text (a result) can be selected and copied
    bool picksTyped = false;      // a list whose entry, typed in any case, is picked as a click picks it
    Picture picture = {};         // of a picture panel or an image
    QString tip = {};
    bool visible = true;
};

// A control's own visibility flag, whatever its window or container shows.
bool isShown(const QWidget* control);

// Whether another control lies over the middle of this one, so a user cannot see it.
bool isCovered(const QWidget* control);

void applyProps(QWidget* control, const Props& props);

// The largest size of `font`, not above its own, in which `text` fits a box `width` pixels wide
// on at most `lines` lines, wrapped only between words: a number is one word and is never
// broken or cut. The font itself where it fits; the smallest size tried where nothing does.
QFont fittingFont(const QFont& font, const QString& text, int width, int lines);

// The dotted focus rectangle, `inset` pixels inside the control's edge.
void drawFocusRectangle(QStylePainter& painter, const QWidget& control, int inset);

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);
    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }
    // A picture drawn centred above the caption; the second one while the button is held down.
    void setPictures(Picture atRest, Picture whileDown = {});
    void setFaceColour(const QColor& colour);
    void setBold(bool bold);
    bool isBold() const { return font().bold(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture atRest_;
    Picture whileDown_;
};

// A single-line text box. Its typing limit stops typing and pasting at that many characters
// (the part that fits still goes in) and cuts text assigned later to as many leading characters;
// setting it never changes the text already there; zero is no limit. The limit is a rule of
// its own beside Qt's maximum length, which stays unused: that one cuts the text at once.
// Every road to the text (typing, pasting, setText, the accessibility interface, the text
// property) meets the same rule.
class TextBox : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int typingLimit READ typingLimit WRITE setTypingLimit)
public:
    explicit TextBox(QWidget* parent = nullptr);
    void setCaption(const QString& text) { setText(text); }
    void setTypingLimit(int limit) { typingLimit_ = limit; }
    int typingLimit() const { return typingLimit_; }
    // A text too long for the box is shown whole in a smaller size of the box's font.
    void setShrinksToFit(bool shrinks);
    // The width the box leaves for its text: inside its frame, less the margin on each side.
    int textWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TypingLimit;
    void fitText();

    int typingLimit_ = 0;
    qsizetype previousLength_ = 0;
    std::optional<QFont> ownFont_; // while it shrinks to fit
};

// A drop-down list with an editable text field. Its Click event comes when the user picks an
// entry and whenever the program sets the index, also to the index it already has.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    void setCaption(const QString& text) { setEditText(text); }
    QString caption() const { return currentText(); }
    void addEntry(const QString& text); // AddItem: appends, selecting nothing (Qt's addItem selects
                                        // the first entry of an empty list)
    int listIndex() const { return currentIndex(); }
    void setListIndex(int index); // -1 for none; outside the list: IndexOutOfRange
    // An entry's text typed into the field, in any case and with or without its blanks, is picked
    // as a click picks it, on Enter (before the window's own Enter handler runs) or when the focus
    // leaves the list.
    void setPicksTyped(bool picks) { picksTyped_ = picks; }

Q_SIGNALS:
    void clicked();

protected:
    ComboBox(QWidget* parent, bool typed);
    void changeEvent(QEvent* event) override;

private:
    void pickTyped();

    bool picksTyped_ = false;
};

// A drop-down list to choose from, with no text field to type into: it always shows an entry
// or nothing.
class ChoiceList : public ComboBox {
    Q_OBJECT
public:
    explicit ChoiceList(QWidget* parent = nullptr)
        : ComboBox(parent, false)
    {
    }
};

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    void setSizedToText(bool sized);
    void setBordered(bool bordered);
    // A text too large for the label is shown whole, on the lines the label has room for, in a
    // smaller size of the label's font; words are not broken.
    void setShrinksToFit(bool shrinks);
    // Where the label lays out its text: inside its frame and margin, less the indent a framed
    // label keeps (measured in `font`).
    QRect textRoom(const QFont& font) const;
    // Selected with the mouse or the keyboard (the label then takes the focus) and copied.
    void setSelectable(bool selectable);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitText();

    bool sizedToText_ = false;
    std::optional<QFont> ownFont_; // while it shrinks to fit
};

// A check box with its caption beside it. Its Click event comes when the user ticks or clears it;
// a click anywhere in its box does, beside the caption too, as on a classic check box.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

// A text of many lines that the user reads, selects and copies but does not change; it scrolls
// when it is longer than its box, and Tab leaves it as it leaves any other control.
class ReadOnlyText : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ReadOnlyText(QWidget* parent = nullptr);
    void setCaption(const QString& text) { setPlainText(text); }
    QString caption() const { return toPlainText(); }
};

// A group box; it may carry a background colour and a coloured caption.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);
    void setCaption(const QString& caption) { setTitle(caption); }
    QString caption() const { return title(); }
    // Colours the caption alone; a foreground colour would pass on to every control inside.
    void setCaptionColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor captionColour_;
};

// A container that shows a picture at its natural size from its top-left corner.
class PicturePanel : public QFrame {
    Q_OBJECT
public:
    explicit PicturePanel(QWidget* parent = nullptr);
    void setPicture(Picture picture);
    const Picture& picture() const { return picture_; }

protected:
    PicturePanel(QWidget* parent, bool stretched);
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
    bool stretched_ = false;
};

// A picture stretched to its box.
class Image : public PicturePanel {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr)
        : PicturePanel(parent, true)
    {
    }
};

// A rectangle, filled or only outlined.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);
    void setFillColour(const QColor& colour); // an invalid colour leaves it unfilled
    QColor fillColour() const { return fill_; }
    void setBorder(int width, const QColor& colour = {}); // width 0: no border

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    int borderWidth_ = 1;
    QColor border_;
};

// A straight line between two points of its container, given in twips.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, const char* name, QPoint fromTwips, QPoint toTwips, int width = 1, QColor colour = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    int width_;
    QColor colour_;
};

// Creates a control from its row of the table.
template <class Control> Control* make(QWidget* parent, const Props& props)
{
    auto* control = new Control(parent);
    if constexpr (requires { control->setCaption(props.text); })
        control->setCaption(props.text);
    applyProps(control, props);
    if constexpr (requires { control->setTypingLimit(props.typingLimit); })
        control->setTypingLimit(props.typingLimit);
    if constexpr (requires { control->setSizedToText(true); })
        if (props.sizedToText)
            control->setSizedToText(true);
    if constexpr (requires { control->setBordered(true); })
        if (props.bordered)
            control->setBordered(true);
    if constexpr (requires { control->setAlignment(props.alignment); })
        if (props.alignment)
            control->setAlignment(props.alignment);
    if constexpr (requires { control->setShrinksToFit(true); })
        if (props.shrinksToFit)
            control->setShrinksToFit(true);
    if constexpr (requires { control->setSelectable(true); })
        if (props.selectable)
            control->setSelectable(true);
    if constexpr (requires { control->setPicksTyped(true); })
        if (props.picksTyped)
            control->setPicksTyped(true);
    if constexpr (requires { control->setPicture(props.picture); })
        if (!props.picture.isNull())
            control->setPicture(props.picture);
    return control;
}

} // namespace form
