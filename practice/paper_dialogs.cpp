/*
 * Puts the platform's file, print and preview dialogs behind PaperDialogs and keeps one pointer to
 * the service in use. paperDialogs() returns that service, and ScopedPaperDialogs swaps in a
 * replacement, putting the previous one back when it is destroyed. Nested scopes must therefore
 * end in reverse order.
 */
#include "paper_dialogs.h"

#include "worksheet.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace vjezbe {
namespace {

// Exists only to give tr() the context "Vjezbe" for this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Vjezbe)
};

// A printer on the default paper, at the resolution the worksheets are laid out for.
void prepare(QPrinter& printer, const QString& document)
{
    // The margins are 18 mm left and right and 15 mm top and bottom; the document name also titles
    // the print job.
    printer.setPageSize(defaultPageSize());
    printer.setPageMargins(QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter);
    printer.setDocName(Texts::tr("Vježbe – %1").arg(document));
}

class RealPaperDialogs final : public PaperDialogs {
public:
    QString savePdfName(QWidget* parent, const QString& suggested) override
    {
        return QFileDialog::getSaveFileName(parent, Texts::tr("Sačuvaj PDF"), suggested,
                                            Texts::tr("PDF dokumenti (*.pdf)"));
    }

    QString saveCsvName(QWidget* parent, const QString& suggested) override
    {
        return QFileDialog::getSaveFileName(parent, Texts::tr("Izvezi CSV"), suggested,
                                            Texts::tr("CSV tabele (*.csv)"));
    }

    bool print(QWidget* parent, const QString& document, const PaintPages& paint) override
    {
        QPrinter printer(QPrinter::HighResolution);
        prepare(printer, document);
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(Texts::tr("Štampaj: %1").arg(document));
        // The && keeps the pages from being painted when the dialog is cancelled.
        return dialog.exec() == QDialog::Accepted && paint(printer);
    }

    void preview(QWidget* parent, const QString& document, const PaintPages& paint) override
    {
        QPrinter printer(QPrinter::HighResolution);
        prepare(printer, document);
        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setWindowTitle(Texts::tr("Pregled: %1").arg(document));
        // paint is held by reference, which stays valid because exec() runs the preview to its end
        // inside this call; what paint returns is not used here.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&paint](QPrinter* shown) { paint(*shown); });
        dialog.resize(900, 700);
        dialog.exec();
    }
};

RealPaperDialogs realDialogs;
// Starts at the platform's dialogs; only ScopedPaperDialogs changes it.
PaperDialogs* current = &realDialogs;

} // namespace

PaperDialogs& paperDialogs() { return *current; }

ScopedPaperDialogs::ScopedPaperDialogs(PaperDialogs& replacement)
    : previous_(current)
{
    current = &replacement;
}

ScopedPaperDialogs::~ScopedPaperDialogs() { current = previous_; }

} // namespace vjezbe
