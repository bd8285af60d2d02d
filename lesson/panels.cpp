#include "panels.h"

#include "drawings.h"

#include <QApplication>
#include <QPalette>

namespace lirof {

QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }
QColor windowBackground() { return QApplication::palette().color(QPalette::Base); }
QColor applicationWorkspace() { return QApplication::palette().color(QPalette::Dark); }

void showSheet(form::PicturePanel* panel, const Sheet& sheet)
{
    panel->setPicture(picture(sheet));
    panel->setAccessibleName(QString::fromStdString(sheet.title));
    panel->setAccessibleDescription(description(sheet));
}

} // namespace lirof
