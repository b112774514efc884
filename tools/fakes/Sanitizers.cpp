#ifdef __SANITIZE_ADDRESS__

// The OpenGL driver keeps some memory in its globals for good. Were it unloaded, that would look like a leak
// from nowhere, so under the sanitizer no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

#endif
