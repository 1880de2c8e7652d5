// The application base: an 800x600 main window with one label, painted once
// by the base's own loop; then it reports, takes itself down and exits.
#include "bench/fox_supp/programs/first_frame.h"
#include "fox_supp/app/FXVelmoraApp.h"

int main(int argc, char** argv) {
  const int fd = first_frame::reportDescriptor(argc, argv);
  auto* app = new FXVelmoraApp("", "", 0, 5);
  int fargc = 1;
  app->init(fargc, argv);
  app->create();
  vfx::setDefaultVideoMode(app, {first_frame::kWidth, first_frame::kHeight, 24, 0});
  auto* window = new first_frame::Window(app);
  new FX::FXLabel(window, "Boot menu", nullptr, FX::LAYOUT_CENTER_X | FX::LAYOUT_CENTER_Y);
  window->create();
  window->show(FX::PLACEMENT_DEFAULT);
  while (!window->painted) app->runOneEvent(true);
  app->runWhileEvents();
  app->flush(true);
  first_frame::reportPainted(fd);
  app->destroyWindow(window);
  delete window;
  app->destroy();
  delete app;
  return 0;
}
