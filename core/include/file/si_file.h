// si_file: a sequential file with a size, the interface readers of whole
// files take (the XML readers, the boot configuration, files on the boot
// medium and in the module's resources).
#ifndef VELMORA_CORE_INCLUDE_FILE_SI_FILE_H
#define VELMORA_CORE_INCLUDE_FILE_SI_FILE_H

#include "core/include/file/i_file.h"
#include "core/include/file/sized_file.h"

// sized_file is a virtual base, so that ri_file, which also reaches it
// through raccess_file, has one size and one rewind.
class si_file : public i_file, public virtual sized_file {};

#endif  // VELMORA_CORE_INCLUDE_FILE_SI_FILE_H
