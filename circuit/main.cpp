#include "form1.h"
#include "tavelo.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    form::Program program(tavelo::title, tavelo::version, tavelo::endRule);
    return program.run<tavelo::Form1>();
}
