#include "form1.h"
#include "quillet.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    form::Program program(quillet::title, quillet::version, quillet::endRule);
    return program.run<quillet::Form1>();
}
