#include "form1.h"

#include "lirof.h"

namespace lirof {

using namespace form;

Form1::Form1()
    : Form({.name = "Form1", .caption = title, .width = 4800, .height = 1800})
{
    Label1 = make<Label>(this, {.name = "Label1", .place = {240, 240, 4320, 1200}, .text = "Program je u izradi."});
}

void snapshots(SnapshotSink& sink)
{
    sink.take("Form1", Program::current().window<Form1>());
}

} // namespace lirof
