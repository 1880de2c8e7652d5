// The module's one entry point, which the loader's host calls once. The boot
// choice never travels through the answer: the execute handler writes it into
// the hand-off block. An exception passes on to the caller, after the
// application is gone.
#include "bootmenu/module/bootmenu_app.h"

extern "C" __attribute__((visibility("default"))) int bootmenu_main(int argc, char** argv) {
  bootmenu_app app;
  app.init(argc, argv);
  app.create();
  app.run();
  app.destroy();
  return 0;
}
