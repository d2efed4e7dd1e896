// Linked into the sanitized programs that can open a window; LeakSanitizer asks for these by name.

/// The desktop bus library, which SDL opens along with a window, never frees its last buffer.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
