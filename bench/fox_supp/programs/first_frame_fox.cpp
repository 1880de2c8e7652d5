// A bare FOX 1.6 program: an 800x600 main window with one label, painted
// once; then it reports and exits.
#include "bench/fox_supp/programs/first_frame.h"

int main(int argc, char** argv) {
  const int fd = first_frame::reportDescriptor(argc, argv);
  FX::FXApp app("FirstFrame", "Velmora");
  int fargc = 1;
  app.init(fargc, argv);
  auto* window = new first_frame::Window(&app);
  new FX::FXLabel(window, "Boot menu", nullptr, FX::LAYOUT_CENTER_X | FX::LAYOUT_CENTER_Y);
  app.create();
  window->show(FX::PLACEMENT_DEFAULT);
  while (!window->painted) app.runOneEvent(true);
  app.runWhileEvents();
  app.flush(true);
  first_frame::reportPainted(fd);
  return 0;
}
