// Where the end-to-end scripts click a control: the centre of its bounds in
// the window's client area, in layout pixels, from the window definition.
//   control_point NAME   prints "x y"; exits 1 for an unknown name
#include "program/WindowDefinition.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2 || !sw::Form1().Find(argv[1])) {
        std::fprintf(stderr, "usage: control_point NAME (a control of the window)\n");
        return 1;
    }
    const sw::Bounds bounds = sw::Form1().AbsoluteBounds(argv[1]);
    std::printf("%d %d\n", bounds.Left + bounds.Width / 2, bounds.Top + bounds.Height / 2);
    return 0;
}
