// The system's video and font libraries that SDL loads at run time keep allocations until the
// process exits, and LeakSanitizer reports them without symbols (the libraries are unloaded by
// then). Leak checks stay on for every other test executable; this one only turns them off here.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
