// The yardstick for start-up: a bare Qt program that shows one window, paints it and leaves.
// Built with BARE_WINDOW_TEXT, the window shows one line of text: every window with text pays
// for the font set-up and one font engine, so that one is the floor the programs are held
// against. The empty one stays beside it, to show what the font set-up itself costs.

#include "first_frame.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(400, 300);
#ifdef BARE_WINDOW_TEXT
    QLabel line(QStringLiteral("Računaj"), &window);
#endif
    window.show();
    // It leaves as the programs do under a start-up measurement.
    new form::LeaveAfterFirstFrame(&window);
    return QApplication::exec();
}
