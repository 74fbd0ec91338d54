// Compiled into every test program. Under the address sanitizer, its leak check at exit reads the thread storage that
// libraries loaded at run time keep, and with this C library its record of the graphics driver's storage can be
// garbage, which crashes the check after the tests have passed. The check still reads all other memory.
extern "C" const char* __asan_default_options() {  // NOLINT(readability-identifier-naming): the sanitizer's name
  return "intercept_tls_get_addr=0";
}
