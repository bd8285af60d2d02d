#include "form1.h"
#include "vovezuzod.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    form::Program program(vovezuzod::title, vovezuzod::version, vovezuzod::endRule);
    return program.run<vovezuzod::Form1>();
}
