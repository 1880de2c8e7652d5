// A module that carries nothing but its appended resources.
extern "C" int resource_fixture_marker() { return 42; }
