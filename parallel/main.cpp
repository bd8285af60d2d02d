#include "form1.h"
#include "wembro.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    form::Program program(wembro::title, wembro::version, wembro::endRule);
    return program.run<wembro::Form1>();
}
