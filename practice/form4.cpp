/*
 * The worksheet window: one code box per group, up to largestGroupCount. open fills every code
 * from the start window's settings through groupSettings and seriesCode, and takeOver copies the
 * state of the window this one replaces. Preview, print and PDF each go through request(). request
 * turns the code of each shown group into settings and then a Series, and stops at the first
 * refusal. Only then are the pages painted, and Status reports the page count. Groups_Click has to
 * run after the group index changes so the shown boxes match groupCount().
 */
#include "form4.h"

#include "drawings.h"
#include "paper_dialogs.h"

#include "dialogs.h"
#include "program.h"

#include <QDir>
#include <QStandardPaths>

namespace vjezbe {

using namespace form;

// clang-format off
Form4::Form4()
    : Form({.name = "Form4", .caption = tr("Vježbe: radni listovi"), .width = 6720, .height = 5160, .kind = WindowKind::CloseOnly, .fixedSize = true, .centred = true, .font = arial(9.75), .icon = drawings::windowIcon()})
{
    Intro = make<Label>(this, {.name = "Intro", .place = {240, 120, 6240, 735}, .text = tr("Svaka grupa dobija svoju seriju zadataka s postavkama iz početnog prozora. Kod grupe može se promijeniti: upišite kod serije koju želite.")});
    GroupsLabel = make<Label>(this, {.name = "GroupsLabel", .place = {240, 1020, 1560, 300}, .text = tr("Broj grupa:")});
    Groups = make<ChoiceList>(this, {.name = "Groups", .place = {1800, 960, 960, 360}, .accessible = tr("Broj grupa")});
    WithKey = make<CheckBox>(this, {.name = "WithKey", .place = {3240, 990, 3240, 345}, .text = tr("Dodaj rješenja (ključ)"), .accessible = tr("Dodaj rješenja sa postupkom na kraju")});
    CodeLabel[0] = make<Label>(this, {.name = "CodeLabel1", .place = {240, 1560, 1320, 300}, .text = tr("Grupa A:")});
    // Each code box takes at most 16 characters.
    Code[0] = make<TextBox>(this, {.name = "Code1", .place = {1560, 1500, 2400, 360}, .accessible = tr("Kod grupe A"), .typingLimit = 16});
    CodeLabel[1] = make<Label>(this, {.name = "CodeLabel2", .place = {240, 1980, 1320, 300}, .text = tr("Grupa B:")});
    Code[1] = make<TextBox>(this, {.name = "Code2", .place = {1560, 1920, 2400, 360}, .accessible = tr("Kod grupe B"), .typingLimit = 16});
    CodeLabel[2] = make<Label>(this, {.name = "CodeLabel3", .place = {240, 2400, 1320, 300}, .text = tr("Grupa C:")});
    Code[2] = make<TextBox>(this, {.name = "Code3", .place = {1560, 2340, 2400, 360}, .accessible = tr("Kod grupe C"), .typingLimit = 16});
    CodeLabel[3] = make<Label>(this, {.name = "CodeLabel4", .place = {240, 2820, 1320, 300}, .text = tr("Grupa D:")});
    Code[3] = make<TextBox>(this, {.name = "Code4", .place = {1560, 2760, 2400, 360}, .accessible = tr("Kod grupe D"), .typingLimit = 16});
    CodeLabel[4] = make<Label>(this, {.name = "CodeLabel5", .place = {240, 3240, 1320, 300}, .text = tr("Grupa E:")});
    Code[4] = make<TextBox>(this, {.name = "Code5", .place = {1560, 3180, 2400, 360}, .accessible = tr("Kod grupe E"), .typingLimit = 16});
    CodeLabel[5] = make<Label>(this, {.name = "CodeLabel6", .place = {240, 3660, 1320, 300}, .text = tr("Grupa F:")});
    Code[5] = make<TextBox>(this, {.name = "Code6", .place = {1560, 3600, 2400, 360}, .accessible = tr("Kod grupe F"), .typingLimit = 16});
    // Status wraps its text over the tall area beside the code boxes.
    Status = make<Label>(this, {.name = "Status", .place = {4200, 1500, 2280, 2460}, .accessible = tr("Stanje"), .selectable = true});
    Preview = make<Button>(this, {.name = "Preview", .place = {240, 4320, 1440, 480}, .text = tr("Pregled"), .accessible = tr("Pregled radnih listova prije štampe")});
    Print = make<Button>(this, {.name = "Print", .place = {1800, 4320, 1440, 480}, .text = tr("Štampaj…"), .accessible = tr("Štampaj radne listove")});
    SavePdf = make<Button>(this, {.name = "SavePdf", .place = {3360, 4320, 1800, 480}, .text = tr("Sačuvaj PDF…"), .accessible = tr("Sačuvaj radne listove kao PDF")});
    Close = make<Button>(this, {.name = "Close", .place = {5280, 4320, 1200, 480}, .text = tr("Zatvori"), .accessible = tr("Zatvori radne listove")});
    // clang-format on

    for (std::size_t group = 1; group <= largestGroupCount; ++group)
        Groups->addEntry(QString::number(group));
    // The answer key is included by default.
    WithKey->setChecked(true);
    Status->setWordWrap(true);
    for (Button* button : {Preview, Print, SavePdf, Close})
        button->setAutoDefault(true);

    // Picking a count in the list runs Groups_Click.
    onClick(Groups, &Form4::Groups_Click);
    onClick(Preview, &Form4::Preview_Click);
    onClick(Print, &Form4::Print_Click);
    onClick(SavePdf, &Form4::SavePdf_Click);
    onClick(Close, &Form4::Close_Click);
    onEscape(&Form4::Close_Click);
    // Enter in any code box presses Sačuvaj PDF….
    for (TextBox* box : Code)
        pressOnEnter(box, SavePdf);
    setTabOrder({Groups, WithKey, Code[0], Code[1], Code[2], Code[3], Code[4], Code[5], Preview, Print, SavePdf, Close,
                 Status});
}

void Form4::open(const SeriesSettings& first)
{
    // Every box is filled, hidden ones too, so raising the group count later shows codes that are
    // ready to use.
    for (std::size_t group = 0; group < largestGroupCount; ++group)
        Code[group]->setText(QString::fromStdString(seriesCode(groupSettings(first, group))));
    // Two groups, A and B, are what a classroom test most often needs.
    Groups->setListIndex(1);
    // Called after the index is set, so the shown boxes match the new count.
    Groups_Click();
    // Clears the status left from an earlier opening.
    Status->setCaption({});
    Groups->setFocus();
}

void Form4::takeOver(const Form4& old)
{
    // The texts are copied as they stand, including any codes the user edited in the old window.
    for (std::size_t group = 0; group < largestGroupCount; ++group)
        Code[group]->setText(old.Code[group]->text());
    WithKey->setChecked(old.WithKey->isChecked());
    Groups->setListIndex(old.Groups->listIndex());
    Groups_Click();
}

// Turns the list index into a count. Index 0 gives 1 group and index 1 gives 2. With no pick (-1),
// max makes it 0, so the count is 1.
int Form4::groupCount() const { return std::max(Groups->listIndex(), 0) + 1; }

void Form4::Groups_Click()
{
    for (std::size_t group = 0; group < largestGroupCount; ++group) {
        // Example: with a count of 2, groups A and B are shown and C onwards are hidden.
        const bool shown = int(group) < groupCount();
        CodeLabel[group]->setVisible(shown);
        Code[group]->setVisible(shown);
    }
}

std::optional<WorksheetRequest> Form4::request()
{
    WorksheetRequest request{.withKey = WithKey->isChecked()};
    // Only the shown groups are read; codes in hidden boxes are ignored.
    for (int group = 0; group < groupCount(); ++group) {
        const Outcome<SeriesSettings> settings = settingsFromCode(Code[std::size_t(group)]->text().toStdString());
        // A refused code becomes a refused series, so a single check covers both kinds of failure.
        Outcome<Series> series = settings ? makeSeries(*settings) : Outcome<Series>(settings.refusal());
        if (!series) {
            // The message names the group by its letter, e.g. "Grupa B: …", and the refusal's
            // title becomes the box title.
            messageBox(tr("Grupa %1: %2")
                           .arg(groupLetter(std::size_t(group)), QString::fromStdString(series.refusal().message)),
                       QString::fromStdString(series.refusal().title));
            // The faulty code is focused and selected so it can be retyped at once.
            Code[std::size_t(group)]->setFocus();
            Code[std::size_t(group)]->selectAll();
            // One bad code stops the whole request, even if the groups before it were valid.
            return std::nullopt;
        }
        request.groups.push_back(*series);
    }
    return request;
}

void Form4::Preview_Click()
{
    // Nothing is previewed when request() was refused; its message has already been shown.
    if (const std::optional<WorksheetRequest> pages = request())
        paperDialogs().preview(this, tr("radni listovi"),
                               [&](QPagedPaintDevice& device) { return paintWorksheets(device, *pages).has_value(); });
}

void Form4::Print_Click()
{
    const std::optional<WorksheetRequest> pages = request();
    if (!pages)
        return;
    // Filled inside the callback, so the page count is known only if painting actually ran.
    std::optional<PrintedPages> printed;
    const bool accepted = paperDialogs().print(this, tr("radni listovi"), [&](QPagedPaintDevice& device) {
        printed = paintWorksheets(device, *pages);
        return printed.has_value();
    });
    // The status changes only when the print was accepted and painting succeeded.
    if (accepted && printed)
        Status->setCaption(tr("Poslano na štampanje (strana: %1).").arg(printed->count));
}

void Form4::SavePdf_Click()
{
    const std::optional<WorksheetRequest> pages = request();
    if (!pages)
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The dialog proposes the Documents folder and a name from worksheetFileName. An empty path
    // means it was cancelled.
    const QString path = paperDialogs().savePdfName(this, QDir(folder).filePath(worksheetFileName(*pages)));
    if (path.isEmpty())
        return;
    const Outcome<PrintedPages> written = writeWorksheetPdf(path, *pages);
    if (!written) {
        messageBox(written.refusal());
        return;
    }
    // Shows the path with the platform's separators and the page count.
    Status->setCaption(tr("Sačuvano u %1 (strana: %2).").arg(QDir::toNativeSeparators(path)).arg(written->count));
}

// The window is only hidden, so its choices survive until the next open. open then refills the
// codes and the count but leaves the key box as it was.
void Form4::Close_Click() { hide(); }

} // namespace vjezbe
