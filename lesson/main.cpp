#include "lirof.h"
#include "windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    form::Program program(lirof::title, lirof::version, lirof::endRule);
    return program.run<lirof::Form1>();
}
