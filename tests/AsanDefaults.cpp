// The address sanitizer's options for the sanitized file-reader tests, built into the program so
// that they hold however the test is started: leaks are reported, and any error stops the test.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=1:abort_on_error=1";
}
