#include "controls.h"

#include "value.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QValidator>

namespace form {

bool isShown(const QWidget* control)
{
    return control->isWindow() ? control->isVisible() : control->isVisibleTo(control->parentWidget());
}

bool isCovered(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    if (!parent || control->isWindow())
        return false;
    // Shapes, lines and printed text let clicks through and cover nothing.
    const QWidget* top = parent->childAt(control->geometry().center());
    return top && top != control && !control->isAncestorOf(top);
}

void applyProps(QWidget* control, const Props& props)
{
    control->setObjectName(QString::fromLatin1(props.name));
    control->setGeometry(pixels(props.place));
    // A control starts in its container's font. Setting that same font again would still send a
    // font change through the control and its parts, and mark the font as its own.
    if (props.font && *props.font != control->font())
        control->setFont(*props.font);
    if (props.foreground || props.background) {
        QPalette palette = control->palette();
        if (props.foreground)
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(role, *props.foreground);
        if (props.background) {
            for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
                palette.setColor(role, *props.background);
            control->setAutoFillBackground(true);
        }
        control->setPalette(palette);
    }
    if (!props.tip.isEmpty())
        control->setToolTip(props.tip);
    control->setAccessibleName(props.accessible.isEmpty() ? props.text.trimmed() : props.accessible);
    if (!props.description.isEmpty())
        control->setAccessibleDescription(props.description);
    // A list's text field is read on its own by screen readers: it answers to the list's name.
    if (auto* list = qobject_cast<QComboBox*>(control); list && list->lineEdit())
        list->lineEdit()->setAccessibleName(control->accessibleName());
    if (!props.visible)
        control->hide();
}

QFont fittingFont(const QFont& font, const QString& text, int width, int lines)
{
    constexpr double smallest = 4; // points
    constexpr double step = 0.25;
    QFont tried = font;
    for (double points = font.pointSizeF(); points >= smallest; points -= step) {
        tried.setPointSizeF(points);
        const QFontMetricsF metrics(tried);
        const QRectF needed = metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text);
        if (needed.width() <= width && needed.height() <= lines * metrics.lineSpacing() + 0.5)
            break;
    }
    return tried;
}

namespace {

// An empty text fits in the control's own font. Measuring it would only set that font up (a font
// engine of its own) for nothing to show.
bool keptOwnFontWhenEmpty(QWidget& control, const QFont& own, const QString& text)
{
    if (!text.isEmpty())
        return false;
    if (control.font() != own)
        control.setFont(own);
    return true;
}

} // namespace

void drawFocusRectangle(QStylePainter& painter, const QWidget& control, int inset)
{
    QStyleOptionFocusRect focus;
    focus.initFrom(&control);
    focus.rect = control.rect().adjusted(inset, inset, -inset, -inset);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

// ---------------------------------------------------------------------------------------------
Button::Button(QWidget* parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
}

void Button::setPictures(Picture atRest, Picture whileDown)
{
    atRest_ = std::move(atRest);
    whileDown_ = std::move(whileDown);
    update();
}

void Button::setFaceColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Button, colour);
    setPalette(p);
}

void Button::setBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void Button::paintEvent(QPaintEvent* event)
{
    const Picture& picture = isDown() && !whileDown_.isNull() ? whileDown_ : atRest_;
    const QRect inner = rect().adjusted(4, 4, -4, -4);
    const QFontMetrics metrics = fontMetrics();
    // A caption wider than the button wraps at its blanks, as a classic button's does.
    const bool wraps = metrics.horizontalAdvance(text()) > inner.width();
    if (picture.isNull() && !wraps) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = {};
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const int captionFlags = Qt::AlignCenter | Qt::TextWordWrap;
    const int captionHeight = text().isEmpty() ? 0 : metrics.boundingRect(inner, captionFlags, text()).height();
    QRect captionBox = picture.isNull()
                           ? inner
                           : QRect(inner.left(), inner.bottom() - captionHeight, inner.width(), captionHeight + 1);
    if (!picture.isNull()) {
        QRectF space(inner.left(), inner.top(), inner.width(), inner.height() - captionHeight);
        // Where the caption leaves too little room above it, the picture goes to its left.
        const bool beside = captionHeight > 0 && space.height() < picture.size.height() / 2;
        const int gap = 6;
        const int captionWidth = std::min(metrics.horizontalAdvance(text()), inner.width());
        if (beside)
            space = QRectF(inner.left(), inner.top(), std::max(1, inner.width() - captionWidth - gap), inner.height());
        // The picture is scaled down only when it does not fit.
        QSizeF size = picture.size;
        if (size.width() > space.width() || size.height() > space.height())
            size.scale(space.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(0, 0), size);
        target.moveCenter(space.center());
        if (beside) {
            const qreal left = inner.center().x() - (size.width() + gap + captionWidth) / 2.0;
            target.moveLeft(std::max<qreal>(inner.left(), left));
            captionBox = QRect(int(target.right()) + gap, inner.top(), captionWidth + 1, inner.height());
        }
        if (isDown())
            target.translate(1, 1);
        painter.save();
        picture.paint(painter, target);
        painter.restore();
    }
    if (captionHeight > 0) {
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(captionBox, captionFlags, text());
    }
    if (hasFocus())
        drawFocusRectangle(painter, *this, 3);
}

// ---------------------------------------------------------------------------------------------
// The typing limit, met by every change of the text: what typing or pasting would add beyond it
// is cut just before the cursor, so the allowed part still goes in; text assigned as a whole
// (the cursor then stands at its end, or at its start for a check made before assigning) keeps
// its leading characters. A text already longer than the limit may shrink but never grow.
class TypingLimit : public QValidator {
public:
    explicit TypingLimit(TextBox* box)
        : QValidator(box)
        , box_(box)
    {
    }

    State validate(QString& input, int& position) const override
    {
        if (box_->typingLimit_ <= 0)
            return Acceptable;
        const qsizetype allowed = std::max<qsizetype>(box_->typingLimit_, box_->previousLength_);
        if (input.size() > allowed) {
            const qsizetype excess = input.size() - allowed;
            const qsizetype from = position >= excess ? position - excess : allowed;
            input.remove(from, excess);
            position = static_cast<int>(std::min(from, input.size()));
        }
        return Acceptable;
    }

private:
    TextBox* box_;
};

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new TypingLimit(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { previousLength_ = text.size(); });
}

void TextBox::setShrinksToFit(bool shrinks)
{
    if (shrinks == ownFont_.has_value())
        return;
    if (shrinks) {
        ownFont_ = font();
        connect(this, &QLineEdit::textChanged, this, &TextBox::fitText);
        fitText();
    } else {
        disconnect(this, &QLineEdit::textChanged, this, &TextBox::fitText);
        setFont(*ownFont_);
        ownFont_.reset();
    }
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    if (ownFont_)
        fitText();
}

int TextBox::textWidth() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    constexpr int innerMargin = 2; // what Qt's line edit keeps on each side of its text
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width() - textMargins().left() -
           textMargins().right() - 2 * innerMargin;
}

void TextBox::fitText()
{
    if (keptOwnFontWhenEmpty(*this, *ownFont_, text()))
        return;
    const QFont fitting = fittingFont(*ownFont_, text(), std::max(textWidth(), 1), 1);
    if (fitting != font())
        setFont(fitting);
}

// ---------------------------------------------------------------------------------------------
ComboBox::ComboBox(QWidget* parent)
    : ComboBox(parent, true)
{
}

ComboBox::ComboBox(QWidget* parent, bool typed)
    : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, &ComboBox::clicked);
    if (!typed)
        return;
    // The text field comes ready-made with a completer of its own, an empty one: left to itself,
    // the list builds a completer on its entries (and its popup) at once, only to have it dropped.
    auto* field = new QLineEdit(this);
    field->setCompleter(new QCompleter(field));
    setLineEdit(field);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // Typing into the text field leaves no entry selected.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (currentIndex() < 0)
            return;
        const int cursor = lineEdit()->cursorPosition();
        const QSignalBlocker blocker(this);
        setCurrentIndex(-1);
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(cursor);
    });
    // Connected here, before any window connects its own handler to Enter.
    connect(lineEdit(), &QLineEdit::returnPressed, this, &ComboBox::pickTyped);
    connect(lineEdit(), &QLineEdit::editingFinished, this, &ComboBox::pickTyped);
}

void ComboBox::pickTyped()
{
    // Compared in any case (č and Č alike) and without blanks: "5%" is the entry "5 %".
    static const QRegularExpression blanks(QStringLiteral("\\s"));
    const auto key = [](QString text) { return text.remove(blanks).toCaseFolded(); };
    const QString typed = key(lineEdit()->text());
    if (!picksTyped_ || typed.isEmpty() || currentIndex() >= 0)
        return;
    for (int index = 0; index < count(); ++index)
        if (key(itemText(index)) == typed) {
            setCurrentIndex(index);
            Q_EMIT clicked();
            return;
        }
}

void ComboBox::addEntry(const QString& text)
{
    const QString shown = currentText();
    const int index = currentIndex();
    const QSignalBlocker blocker(this);
    QComboBox::addItem(text);
    // Qt selects the first entry of an empty list by itself; an AddItem selects nothing.
    if (index < 0 && currentIndex() >= 0) {
        setCurrentIndex(-1);
        setEditText(shown);
    }
}

void ComboBox::changeEvent(QEvent* event)
{
    // Qt's list hands a new font on to its popup, and makes the popup (a list view in a window
    // of its own) to do so. Until the list is opened there is no popup to tell: made later, it
    // takes the list's font from the list itself.
    if (event->type() == QEvent::FontChange && !findChild<QAbstractItemView*>()) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        throw Error(Failure::IndexOutOfRange);
    setCurrentIndex(index);
    if (index < 0)
        setEditText({});
    Q_EMIT clicked();
}

// ---------------------------------------------------------------------------------------------
Label::Label(QWidget* parent)
    : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void Label::setCaption(const QString& caption)
{
    // Screen readers announce the name, not the text: a label named after its caption follows
    // it; one with a name of its own (a result's) carries what it shows as its description.
    if (accessibleName() == text().trimmed())
        setAccessibleName(caption.trimmed());
    else
        setAccessibleDescription(caption);
    setText(caption);
    if (sizedToText_)
        adjustSize();
    if (ownFont_)
        fitText();
}

void Label::setShrinksToFit(bool shrinks)
{
    if (shrinks == ownFont_.has_value())
        return;
    if (shrinks) {
        ownFont_ = font();
        fitText();
    } else {
        setFont(*ownFont_);
        ownFont_.reset();
    }
}

void Label::setSelectable(bool selectable)
{
    setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                       : Qt::TextInteractionFlags(Qt::NoTextInteraction));
    // Reached with Tab too, so the keyboard alone can select and copy.
    setFocusPolicy(selectable ? Qt::StrongFocus : Qt::NoFocus);
}

void Label::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (ownFont_)
        fitText();
}

QRect Label::textRoom(const QFont& font) const
{
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indent = this->indent();
    if (indent < 0 && frameWidth() > 0)
        indent = QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0 && (alignment() & (Qt::AlignLeft | Qt::AlignRight)))
        room.setWidth(room.width() - indent);
    return room;
}

void Label::fitText()
{
    if (keptOwnFontWhenEmpty(*this, *ownFont_, text()))
        return;
    const QRect room = textRoom(*ownFont_);
    const int lines = wordWrap() ? std::max(1, room.height() / QFontMetrics(*ownFont_).lineSpacing()) : 1;
    const QFont fitting = fittingFont(*ownFont_, text(), std::max(room.width(), 1), lines);
    if (fitting != font())
        setFont(fitting);
}

void Label::setSizedToText(bool sized)
{
    sizedToText_ = sized;
    if (sized) {
        setWordWrap(false);
        adjustSize();
    }
}

void Label::setBordered(bool bordered)
{
    setFrameStyle(bordered ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
    if (sizedToText_)
        adjustSize();
}

// ---------------------------------------------------------------------------------------------
CheckBox::CheckBox(QWidget* parent)
    : QCheckBox(parent)
{
}

// ---------------------------------------------------------------------------------------------
ReadOnlyText::ReadOnlyText(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTabChangesFocus(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// ---------------------------------------------------------------------------------------------
Frame::Frame(QWidget* parent)
    : QGroupBox(parent)
{
}

void Frame::setCaptionColour(const QColor& colour)
{
    captionColour_ = colour;
    update();
}

void Frame::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    if (captionColour_.isValid()) {
        option.textColor = captionColour_;
        // Some styles draw the caption in the palette's text colour and ignore textColor.
        option.palette.setColor(QPalette::WindowText, captionColour_);
    }
    // The frame line is drawn here: some styles draw it from an image file, and reading that file
    // loads every image format plugin at start-up.
    QRectF frame = rect();
    if (!title().isEmpty()) {
        const QRect caption = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        frame.setTop(caption.bottom() + 4);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(option.palette.window().color().darker(130));
    painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

// ---------------------------------------------------------------------------------------------
PicturePanel::PicturePanel(QWidget* parent)
    : PicturePanel(parent, false)
{
}

PicturePanel::PicturePanel(QWidget* parent, bool stretched)
    : QFrame(parent)
    , stretched_(stretched)
{
}

void PicturePanel::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    update();
}

void PicturePanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setClipRect(contentsRect());
    picture_.paint(painter, stretched_ ? QRectF(contentsRect()) : QRectF(contentsRect().topLeft(), picture_.size));
}

// ---------------------------------------------------------------------------------------------
Shape::Shape(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFillColour(const QColor& colour)
{
    fill_ = colour;
    update();
}

void Shape::setBorder(int width, const QColor& colour)
{
    borderWidth_ = width;
    border_ = colour;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (fill_.isValid())
        painter.fillRect(rect(), fill_);
    if (borderWidth_ > 0) {
        const QColor colour = border_.isValid() ? border_ : palette().color(QPalette::WindowText);
        const qreal half = borderWidth_ / 2.0;
        painter.setPen(QPen(colour, borderWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
}

// ---------------------------------------------------------------------------------------------
Line::Line(QWidget* parent, const char* name, QPoint fromTwips, QPoint toTwips, int width, QColor colour)
    : QWidget(parent)
    , width_(width)
    , colour_(colour)
{
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint from = pixels(fromTwips.x(), fromTwips.y());
    const QPoint to = pixels(toTwips.x(), toTwips.y());
    const int margin = (width + 1) / 2;
    const QRect box = QRect(from, to).normalized().adjusted(-margin, -margin, margin + 1, margin + 1);
    setGeometry(box);
    from_ = from - box.topLeft();
    to_ = to - box.topLeft();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor colour = colour_.isValid() ? colour_ : palette().color(QPalette::WindowText);
    painter.setPen(QPen(colour, width_, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(from_) + QPointF(0.5, 0.5), QPointF(to_) + QPointF(0.5, 0.5));
}

} // namespace form
