#pragma once

// The control kinds the windows are made of, each a real Qt widget with the few properties
// the programs use: caption, maximum length, list entries and index, pictures, fill colours.

#include "geometry.h"
#include "pictures.h"

#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace form {

// One row of a window's control table.
struct Props {
    const char* name = "";
    Twips place;
    QString text = {};       // caption, text or starting text of a list
    QString accessible = {}; // accessible name; the caption when empty
    std::optional<QFont> font = {};
    std::optional<QColor> foreground = {};
    std::optional<QColor> background = {};
    QString tip = {};
    bool visible = true;
};

// A control's own visibility flag, whatever its window or container shows.
bool isShown(const QWidget* control);

void applyProps(QWidget* control, const Props& props);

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

// A single-line text box. Its maximum length stops typing and pasting, and cuts text the
// program assigns later; setting it never changes the text already there; zero is no limit.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    void setCaption(const QString& text) { setText(text); }
    void setText(const QString& text);
    void setMaxLength(int length) { maxLength_ = length; }
    int maxLength() const { return maxLength_; }

private:
    friend class LengthLimit;
    int maxLength_ = 0;
    qsizetype previousLength_ = 0;
};

// A drop-down list with an editable text field. Its Click event comes when the user picks an
// entry and whenever the program sets the index, also to the index it already has.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    void setCaption(const QString& text) { setEditText(text); }
    QString caption() const { return currentText(); }
    void addItem(const QString& text); // AddItem: appends, selecting nothing
    int listIndex() const { return currentIndex(); }
    void setListIndex(int index); // -1 for none; outside the list: IndexOutOfRange

Q_SIGNALS:
    void clicked();
};

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    void setSizedToText(bool sized);
    void setBordered(bool bordered);

private:
    bool sizedToText_ = false;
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
    void setCaption(const QString&) {}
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
    void setCaption(const QString&) {}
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
    control->setCaption(props.text);
    applyProps(control, props);
    return control;
}

} // namespace form
