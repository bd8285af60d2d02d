/*
 * Shows one task of a practice series at a time and checks the pupil's answers. startSeries builds
 * a Series from the settings, passes it to the shared Form2 through begin, and hides the calling
 * window. showTask assigns each answer field rows of label, input, unit and hint through takeRows,
 * then stacks them below the sentence or the resistor through stackRows. Check_Click gathers the
 * answers in fieldRows_ order and shows either hints, leaving the inputs editable, or a verdict
 * that locks them and brings up Dalje and the working. Next_Click moves on to the next task or,
 * after the last one, passes the practice to the summary window.
 */
#include "form2.h"

#include "drawings.h"
#include "form1.h"
#include "form3.h"
#include "record.h"
#include "worked_solution.h"

#include "dialogs.h"
#include "program.h"

#include <QCloseEvent>

namespace vjezbe {

using namespace form;

namespace {

// Where the stacked rows start, how far apart they stand, and what a colour task's resistor takes.
constexpr int firstRowTop = 1440;
// A row's input is 390 high, so this step leaves 90 between rows.
constexpr int rowStep = 480;
// Space the resistor picture takes above the rows: rows then start at 1440 + 1200 = 2640, just
// under the 1080-high picture.
constexpr int resistorHeight = 1200;
// Matches the window's .height, because stackRows stretches the working down to this bottom.
constexpr int windowHeight = 8700;
constexpr int bottomMargin = 120;
// The hint stands beside the unit, or in its place where a box has none. The boxes take sixteen
// digits, the longest answer, whole.
constexpr int unitLeft = 4860;
// A hint sits at hintLeft when a unit is shown and at unitLeft, the unit's own place, when none
// is.
constexpr int hintLeft = 5520;

const QColor rightColour(0, 128, 0);
const QColor wrongColour(192, 0, 0);
const QColor hintColour(0, 0, 176);

// Moves the control only vertically, converting twips to pixels; x stays where the constructor put
// it.
void setTop(QWidget* control, int twips) { control->move(control->x(), pixels(twips)); }

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A box's name for a screen reader: its label without the sign, and the unit it is read in.
QString boxName(const AnswerField& field)
{
    // For example, a label "R =" becomes "R", and with the unit symbol Ω the name reads "R u Ω" in
    // the translated pattern.
    QString name = text(field.label).trimmed();
    if (name.endsWith(u'=') || name.endsWith(u':'))
        name.chop(1);
    name = name.trimmed();
    // *field.unit.symbol tests the first character of the C string, so an empty symbol gives the
    // bare name.
    if (field.kind == FieldKind::Value && *field.unit.symbol)
        return QCoreApplication::translate("Vjezbe", "%1 u %2").arg(name, QString::fromUtf8(field.unit.symbol));
    return name;
}

void fill(ComboBox* list, const PickList& entries)
{
    list->clear();
    for (const std::string& entry : entries.entries)
        list->addEntry(text(entry));
    // No entry is selected after filling, so an untouched list reports index -1 to answers().
    list->setListIndex(-1);
}

// A hint or mark stands beside the box or list it speaks of, level with it.
void placeBeside(Label* note, const QWidget* input)
{
    // Centres the note on the input: an input at y 96 that is 26 high, beside a note 32 high, puts
    // the note at 96 + (26 - 32) / 2 = 93.
    note->move(note->x(), input->y() + (input->height() - note->height()) / 2);
}

void showNote(Label* note, const QString& caption, const QColor& colour)
{
    QPalette palette = note->palette();
    // Only the text colour changes; the rest of the note's palette stays.
    palette.setColor(QPalette::WindowText, colour);
    note->setPalette(palette);
    note->setCaption(caption);
    note->show();
}

} // namespace

// clang-format off
Form2::Form2()
    : Form({.name = "Form2", .caption = tr("Vježbe: zadatak"), .width = 9600, .height = windowHeight, .kind = WindowKind::CloseOnly, .fixedSize = true, .centred = true, .fitsScreen = true, .font = arial(9.75), .icon = drawings::windowIcon()})
{
    const Qt::Alignment rightAligned = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignVCenter;

    SeriesNumber = make<Label>(this, {.name = "SeriesNumber", .place = {240, 120, 3600, 300}, .shrinksToFit = true});
    Progress = make<Label>(this, {.name = "Progress", .place = {3960, 120, 2520, 300}, .font = arial(9.75, Bold), .alignment = Qt::AlignHCenter | Qt::AlignTop});
    Score = make<Label>(this, {.name = "Score", .place = {6600, 120, 2760, 300}, .font = arial(9.75, Bold), .alignment = Qt::AlignRight | Qt::AlignTop});
    Task = make<Label>(this, {.name = "Task", .place = {240, 480, 9120, 840}, .accessible = tr("Zadatak"), .font = arial(12), .shrinksToFit = true, .selectable = true});
    // The resistor starts at the rows' first top and stays hidden until a task needs it; stackRows
    // then pushes the rows down past it.
    Resistor = make<PicturePanel>(this, {.name = "Resistor", .place = {2550, 1440, 4500, 1080}, .accessible = tr("Otpornik"), .visible = false});
    AnswerLabel = make<Label>(this, {.name = "AnswerLabel", .place = {240, 1440, 2040, 390}, .alignment = rightAligned});
    // Answer is the single typed box. Answer1 shares its place and, with Answer2 and Answer3,
    // serves tasks that have several typed answers.
    Answer = make<TextBox>(this, {.name = "Answer", .place = {2400, 1440, 2400, 390}, .typingLimit = 40});
    Unit = make<Label>(this, {.name = "Unit", .place = {4860, 1440, 600, 390}, .alignment = leftAligned});
    Hint = make<Label>(this, {.name = "Hint", .place = {5520, 1395, 3840, 480}, .alignment = leftAligned, .visible = false});
    AnswerLabel1 = make<Label>(this, {.name = "AnswerLabel1", .place = {240, 1440, 2040, 390}, .alignment = rightAligned, .visible = false});
    Answer1 = make<TextBox>(this, {.name = "Answer1", .place = {2400, 1440, 2400, 390}, .typingLimit = 40, .visible = false});
    Unit1 = make<Label>(this, {.name = "Unit1", .place = {4860, 1440, 600, 390}, .alignment = leftAligned, .visible = false});
    Hint1 = make<Label>(this, {.name = "Hint1", .place = {5520, 1395, 3840, 480}, .alignment = leftAligned, .visible = false});
    AnswerLabel2 = make<Label>(this, {.name = "AnswerLabel2", .place = {240, 1920, 2040, 390}, .alignment = rightAligned, .visible = false});
    Answer2 = make<TextBox>(this, {.name = "Answer2", .place = {2400, 1920, 2400, 390}, .typingLimit = 40, .visible = false});
    Unit2 = make<Label>(this, {.name = "Unit2", .place = {4860, 1920, 600, 390}, .alignment = leftAligned, .visible = false});
    Hint2 = make<Label>(this, {.name = "Hint2", .place = {5520, 1875, 3840, 480}, .alignment = leftAligned, .visible = false});
    AnswerLabel3 = make<Label>(this, {.name = "AnswerLabel3", .place = {240, 2400, 2040, 390}, .alignment = rightAligned, .visible = false});
    Answer3 = make<TextBox>(this, {.name = "Answer3", .place = {2400, 2400, 2400, 390}, .typingLimit = 40, .visible = false});
    Unit3 = make<Label>(this, {.name = "Unit3", .place = {4860, 2400, 600, 390}, .alignment = leftAligned, .visible = false});
    Hint3 = make<Label>(this, {.name = "Hint3", .place = {5520, 2355, 3840, 480}, .alignment = leftAligned, .visible = false});
    ToleranceLabel = make<Label>(this, {.name = "ToleranceLabel", .place = {240, 1920, 2040, 390}, .alignment = rightAligned, .visible = false});
    Tolerance = make<ComboBox>(this, {.name = "Tolerance", .place = {2400, 1920, 2400, 390}, .accessible = tr("Tolerancija"), .picksTyped = true, .visible = false});
    ToleranceHint = make<Label>(this, {.name = "ToleranceHint", .place = {5520, 1875, 3840, 480}, .alignment = leftAligned, .visible = false});
    BandLabel1 = make<Label>(this, {.name = "BandLabel1", .place = {240, 2640, 2040, 390}, .alignment = rightAligned, .visible = false});
    Band1 = make<ComboBox>(this, {.name = "Band1", .place = {2400, 2640, 2400, 390}, .accessible = tr("Boja prve trake"), .picksTyped = true, .visible = false});
    BandsHint = make<Label>(this, {.name = "BandsHint", .place = {5520, 2595, 3840, 480}, .alignment = leftAligned, .visible = false});
    BandLabel2 = make<Label>(this, {.name = "BandLabel2", .place = {240, 3120, 2040, 390}, .alignment = rightAligned, .visible = false});
    Band2 = make<ComboBox>(this, {.name = "Band2", .place = {2400, 3120, 2400, 390}, .accessible = tr("Boja druge trake"), .picksTyped = true, .visible = false});
    BandLabel3 = make<Label>(this, {.name = "BandLabel3", .place = {240, 3600, 2040, 390}, .alignment = rightAligned, .visible = false});
    Band3 = make<ComboBox>(this, {.name = "Band3", .place = {2400, 3600, 2400, 390}, .accessible = tr("Boja treće trake"), .picksTyped = true, .visible = false});
    BandLabel4 = make<Label>(this, {.name = "BandLabel4", .place = {240, 4080, 2040, 390}, .alignment = rightAligned, .visible = false});
    Band4 = make<ComboBox>(this, {.name = "Band4", .place = {2400, 4080, 2400, 390}, .accessible = tr("Boja četvrte trake"), .picksTyped = true, .visible = false});
    // Check and Next share one place; showTask and showVerdict keep exactly one of them shown.
    Check = make<Button>(this, {.name = "Check", .place = {2400, 1980, 2400, 420}, .text = tr("Provjeri"), .accessible = tr("Provjeri odgovor"), .font = arial(9.75, Bold)});
    Next = make<Button>(this, {.name = "Next", .place = {2400, 1980, 2400, 420}, .text = tr("Dalje"), .font = arial(9.75, Bold), .visible = false});
    Verdict = make<Label>(this, {.name = "Verdict", .place = {240, 2520, 9120, 600}, .accessible = tr("Ocjena odgovora"), .font = arial(12, Bold), .shrinksToFit = true, .selectable = true, .visible = false});
    Working = make<WorkedSolution>(this, {.name = "Working", .place = {240, 3180, 9120, 5400}, .accessible = tr("Postupak rješenja"), .visible = false});
    // clang-format on

    // Enter presses the focused one of the two; after the verdict the focus is on Dalje.
    Check->setAutoDefault(true);
    Next->setAutoDefault(true);

    onClick(Check, &Form2::Check_Click);
    onClick(Next, &Form2::Next_Click);
    // Any band pick redraws the resistor while the pupil is building it.
    for (ComboBox* band : {Band1, Band2, Band3, Band4})
        onClick(band, &Form2::Band_Click);
    // Enter in any answer box or list presses Provjeri.
    for (TextBox* box : {Answer, Answer1, Answer2, Answer3})
        pressOnEnter(box, Check);
    for (ComboBox* list : {Tolerance, Band1, Band2, Band3, Band4})
        pressOnEnter(list, Check);
    setTabOrder({Task, Answer, Answer1, Answer2, Answer3, Tolerance, Band1, Band2, Band3, Band4, Check, Next, Verdict,
                 Working});
}

void Form2::startSeries(const SeriesSettings& settings, form::Form& leaving)
{
    // The series is made before any window is touched, so a refused one leaves the calling window
    // on screen with only a message.
    const Outcome<Series> series = makeSeries(settings);
    if (!series) {
        messageBox(series.refusal());
        return;
    }
    // begin runs before show, so the first task is already laid out when the window appears; the
    // leaving window is hidden last.
    Program::current().window<Form2>().begin(Practice(*series));
    Program::current().show<Form2>();
    leaving.hide();
}

void Form2::begin(Practice practice)
{
    // practice_ is optional; showTask, Check_Click, Next_Click, Band_Click and closeEvent all
    // check it before use.
    practice_ = std::move(practice);
    showTask();
}

std::vector<Form2::Row> Form2::allRows() const
{
    // The order is fixed: rows 0 to 3 are typed boxes, 4 is tolerance, and 5 to 8 are the four
    // bands, which takeRows indexes directly. Only the typed rows have units, and among the lists
    // only the tolerance row and the first band row carry a hint.
    return {{AnswerLabel, Answer, Unit, Hint},
            {AnswerLabel1, Answer1, Unit1, Hint1},
            {AnswerLabel2, Answer2, Unit2, Hint2},
            {AnswerLabel3, Answer3, Unit3, Hint3},
            {ToleranceLabel, Tolerance, nullptr, ToleranceHint},
            {BandLabel1, Band1, nullptr, BandsHint},
            {BandLabel2, Band2, nullptr, nullptr},
            {BandLabel3, Band3, nullptr, nullptr},
            {BandLabel4, Band4, nullptr, nullptr}};
}

void Form2::showTask()
{
    if (!practice_)
        return;
    const vjezbe::Task& task = practice_->task();
    SeriesNumber->setCaption(text(practice_->seriesText()));
    Progress->setCaption(text(practice_->progressText()));
    Score->setCaption(text(practice_->scoreText()));
    Task->setCaption(text(task.sentence));

    // Every control of every row is hidden and re-enabled, undoing the last task's layout and the
    // disabling of lists done by showVerdict.
    for (const Row& row : allRows())
        for (QWidget* control : {static_cast<QWidget*>(row.label), row.input, static_cast<QWidget*>(row.unit),
                                 static_cast<QWidget*>(row.hint)})
            if (control) {
                control->hide();
                control->setEnabled(true);
            }
    // Text boxes are cleared and made editable again, because showVerdict made them read-only.
    for (TextBox* box : {Answer, Answer1, Answer2, Answer3}) {
        box->clear();
        box->setReadOnly(false);
    }
    // takeRows must run first, because stackRows walks the fieldRows_ that it fills.
    takeRows(task);
    stackRows(task);

    Check->show();
    Next->hide();
    Next->setAccessibleDescription({});
    Verdict->hide();
    Verdict->setCaption({});
    Working->hide();
    Working->setLines({});
    // The header and the sentence in sight, on a screen too small for the whole window too.
    showTop();
    // The focus goes to the first input of the first field; a task with no fields leaves the focus
    // where it was.
    if (!fieldRows_.empty() && !fieldRows_.front().empty())
        fieldRows_.front().front().input->setFocus();
}

// Which rows the fields take: one typed answer its own box, several the numbered ones.
void Form2::takeRows(const vjezbe::Task& task)
{
    const std::vector<Row> rows = allRows();
    const auto typed = std::count_if(task.fields.begin(), task.fields.end(), [](const AnswerField& field) {
        return field.kind == FieldKind::Value || field.kind == FieldKind::Digits;
    });
    // A single typed field uses row 0 (Answer). With several, typed fields start at row 1, so two
    // typed fields take rows 1 and 2.
    std::size_t nextTyped = typed == 1 ? 0 : 1;
    fieldRows_.clear();
    for (const AnswerField& field : task.fields) {
        std::vector<Row> taken;
        switch (field.kind) {
        case FieldKind::Value:
        case FieldKind::Digits: {
            // The index never passes row 3, the last typed row.
            const Row& row = rows[std::min<std::size_t>(nextTyped++, 3)];
            row.label->setCaption(text(field.label));
            // A Digits field gets empty unit text, which makes stackRows hide its unit and move
            // the hint left.
            row.unit->setCaption(field.kind == FieldKind::Value ? QString::fromUtf8(field.unit.symbol) : QString());
            row.input->setAccessibleName(boxName(field));
            taken.push_back(row);
            break;
        }
        case FieldKind::Tolerance:
            rows[4].label->setCaption(text(field.label));
            // The tolerance list is the field's first list; at() throws std::out_of_range if the
            // field has none.
            fill(Tolerance, field.lists.at(0));
            taken.push_back(rows[4]);
            break;
        case FieldKind::Bands:
            // A bands field takes all four band rows at once and needs four lists; each row's
            // label is its list's label with a colon added.
            for (std::size_t band = 0; band < 4; ++band) {
                const Row& row = rows[5 + band];
                row.label->setCaption(text(field.lists.at(band).label) + u':');
                fill(static_cast<ComboBox*>(row.input), field.lists.at(band));
                taken.push_back(row);
            }
            break;
        }
        // fieldRows_[i] lines up with task.fields[i], which answers() and the field indices in
        // hints depend on.
        fieldRows_.push_back(std::move(taken));
    }
}

// The rows under the sentence, or under the resistor of a colour task, then the buttons, the
// verdict and the working, which takes the rest of the window.
void Form2::stackRows(const vjezbe::Task& task)
{
    int top = firstRowTop;
    const bool bandsAsked = std::any_of(task.fields.begin(), task.fields.end(),
                                        [](const AnswerField& field) { return field.kind == FieldKind::Bands; });
    // A drawn task shows its own bands. A colour question with no drawing shows -1 for every band,
    // the same index an unpicked list gives Band_Click.
    Resistor->setVisible(task.drawn || bandsAsked);
    if (task.drawn)
        showResistor({task.drawn->first, task.drawn->second, task.drawn->multiplierRow, task.drawn->tolerance});
    else if (bandsAsked)
        showResistor({-1, -1, -1, -1});
    // isVisibleTo(this) reflects the window's own layout, so it holds even before the window
    // itself is shown. With the resistor, top becomes 1440 + 1200 = 2640.
    if (Resistor->isVisibleTo(this))
        top += resistorHeight;
    for (const std::vector<Row>& field : fieldRows_)
        for (const Row& row : field) {
            setTop(row.label, top);
            setTop(row.input, top);
            row.label->show();
            row.input->show();
            // The sentence reaches a screen reader with each box it lands in.
            row.input->setAccessibleDescription(text(task.sentence));
            if (row.unit) {
                setTop(row.unit, top);
                row.unit->setVisible(!row.unit->text().isEmpty());
            }
            // The hint sits 45 above its row, as the constructor's 1395 does beside 1440, so the
            // 480-high note centres on the 390-high row.
            if (row.hint)
                row.hint->move(pixels(row.unit && row.unit->isVisibleTo(this) ? hintLeft : unitLeft), pixels(top - 45));
            top += rowStep;
        }
    // One typed row at 1440 leaves top at 1920, which puts the buttons at 1980, the verdict at
    // 2520 and the working at 3180, the places the constructor gives them.
    setTop(Check, top + 60);
    setTop(Next, top + 60);
    setTop(Verdict, top + 600);
    // The height is the gap down to windowHeight less bottomMargin, worked out in pixels; in the
    // one-row case that is 8580 - 3180 = 5400 twips.
    Working->setGeometry(Working->x(), pixels(top + 1260), Working->width(),
                         pixels(windowHeight - bottomMargin) - pixels(top + 1260));
}

void Form2::showResistor(const std::array<int, 4>& bands)
{
    Resistor->setPicture(drawings::resistor(bands));
    Resistor->setAccessibleDescription(drawings::resistorDescription(bands));
}

std::vector<vjezbe::Answer> Form2::answers() const
{
    // Each field gives one Answer: a text box's text, or each list's index in row order, with -1
    // where nothing is picked.
    std::vector<vjezbe::Answer> typed;
    const vjezbe::Task& task = practice_->task();
    for (std::size_t i = 0; i < task.fields.size(); ++i) {
        vjezbe::Answer answer;
        for (const Row& row : fieldRows_[i]) {
            if (auto* box = qobject_cast<TextBox*>(row.input))
                answer.text = box->text().toStdString();
            else if (auto* list = qobject_cast<ComboBox*>(row.input))
                answer.picks.push_back(list->listIndex());
        }
        typed.push_back(std::move(answer));
    }
    return typed;
}

void Form2::Check_Click()
{
    // Ignored once the task is answered or the series has finished, so a second Enter cannot check
    // the same task twice.
    if (!practice_ || practice_->answered() || practice_->finished())
        return;
    // answer returns either a list of hints or a verdict, and each is shown its own way.
    const Checked checked = practice_->answer(answers());
    if (const auto* hints = std::get_if<std::vector<vjezbe::Hint>>(&checked))
        showHints(*hints);
    else
        showVerdict(std::get<vjezbe::Verdict>(checked));
}

void Form2::showHints(const std::vector<vjezbe::Hint>& hints)
{
    // Earlier hints are hidden first, so only the current ones stay in view.
    for (const std::vector<Row>& field : fieldRows_)
        if (field.front().hint)
            field.front().hint->hide();
    QWidget* firstToCorrect = nullptr;
    for (const vjezbe::Hint& hint : hints) {
        // A hint naming a field this task does not have is skipped.
        if (hint.field >= fieldRows_.size())
            continue;
        // A field of several lists has one hint, beside the list to correct.
        const std::vector<Row>& rows = fieldRows_[hint.field];
        // hint.list picks the list to correct and is capped at the field's last row; a typed field
        // has only one row.
        QWidget* input = rows[std::min(hint.list, rows.size() - 1)].input;
        placeBeside(rows.front().hint, input);
        showNote(rows.front().hint, text(hint.text), hintColour);
        if (!firstToCorrect)
            firstToCorrect = input;
    }
    // What was typed stays; the focus goes where the first correction is due.
    if (firstToCorrect)
        firstToCorrect->setFocus();
}

void Form2::showVerdict(const vjezbe::Verdict& verdict)
{
    for (std::size_t i = 0; i < fieldRows_.size(); ++i) {
        const Row& first = fieldRows_[i].front();
        placeBeside(first.hint, first.input);
        // With several fields, each says whether it was right.
        if (fieldRows_.size() > 1 && i < verdict.fieldsRight.size())
            showNote(first.hint, QString::fromStdString(fieldMark(verdict.fieldsRight[i])),
                     verdict.fieldsRight[i] ? rightColour : wrongColour);
        else
            first.hint->hide();
        for (const Row& row : fieldRows_[i]) {
            // Boxes become read-only rather than disabled, so the typed answer stays readable;
            // lists are disabled.
            if (auto* box = qobject_cast<TextBox*>(row.input))
                box->setReadOnly(true);
            else
                row.input->setEnabled(false);
        }
    }
    showNote(Verdict, text(verdict.message), verdict.right ? rightColour : wrongColour);
    // The working takes the room its lines need, up to the window's bottom.
    const QRect room = Working->geometry();
    Working->setLines(verdict.working);
    if (Working->contentHeight() < room.height())
        Working->resize(room.width(), Working->contentHeight());
    Working->setVisible(!verdict.working.empty());
    // The score is read again after answer has counted this task.
    Score->setCaption(text(practice_->scoreText()));
    Check->hide();
    Next->show();
    // A screen reader hears the verdict with the button that now holds the focus.
    Next->setAccessibleDescription(text(verdict.message));
    Next->setFocus();
}

void Form2::Next_Click()
{
    // When next reports false, the window stays as it is.
    if (!practice_ || !practice_->next())
        return;
    if (!practice_->finished()) {
        showTask();
        return;
    }
    // The summary receives the finished practice before it shows, and this window hides
    // afterwards.
    Program::current().window<Form3>().showSummary(*practice_);
    Program::current().show<Form3>();
    hide();
}

void Form2::Band_Click()
{
    // Acts only for a colour question with nothing drawn; a drawn task keeps the bands it was
    // given.
    if (!practice_ || !Resistor->isVisibleTo(this) || practice_->task().drawn)
        return;
    showResistor({Band1->listIndex(), Band2->listIndex(), Band3->listIndex(), Band4->listIndex()});
}

void Form2::closeEvent(QCloseEvent* event)
{
    // A series left before its end is lost with its answers: the pupil says so first.
    if (practice_ && !practice_->finished() && isVisible() &&
        !questionBox(tr("Prekinuti seriju? Njeni odgovori neće biti sačuvani."), tr("Vježbe"))) {
        event->ignore();
        return;
    }
    // On any close that goes ahead, the start window is shown again if it exists.
    if (Form1* start = Program::current().existing<Form1>())
        Program::current().show(*start);
    Form::closeEvent(event);
}

} // namespace vjezbe
