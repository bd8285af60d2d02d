// The yardstick for start-up: a bare Qt program that shows one empty window and leaves. Built a
// second time with BARE_WINDOW_TEXT, it shows one line of text too, to tell apart what any
// window with text pays (Qt's font database) from what the programs add themselves.

#include <QApplication>
#include <QLabel>
#include <QTimer>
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
    QTimer::singleShot(0, &application, [] { QCoreApplication::exit(0); });
    return QApplication::exec();
}
