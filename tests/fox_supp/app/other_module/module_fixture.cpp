// A second resource module: nothing but its appended archive.
extern "C" int fox_supp_other_module_marker() { return 7; }
