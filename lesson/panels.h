#pragma once

// What the lesson windows share: system colours and a panel that shows a worked example.

#include "controls.h"
#include "notation.h"

#include <QColor>

namespace lirof {

QColor buttonFace();
QColor windowBackground();
QColor applicationWorkspace();

// Puts the sheet's picture on the panel and states its lines in words for screen readers.
void showSheet(form::PicturePanel* panel, const Sheet& sheet);

} // namespace lirof
