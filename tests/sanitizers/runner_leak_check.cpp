// Linked into tolvik-run in the sanitizer build only. The leak check of clang 14's
// LeakSanitizer reads the dynamic thread-local storage of the libraries a process
// loaded with dlopen; with glibc 2.36 it can find a block it misreads and crash
// ("Tracer caught signal 11"), depending on how the process happens to be laid out.
// tolvik-run loads its surface module and Qt's plugins that way, so its leak check
// leaves thread-local storage out of the roots. Everything its threads keep there
// is also reachable from its globals; the whole replay corpus and every program
// test run clean with it. Other test programs keep the full check.
extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}
