// The software graphics driver keeps a few blocks for good. The leak checker can excuse them by the driver's name only
// while it is still loaded. Every test program that may draw links this, and so do the journeys' scripted players.

#ifdef __SANITIZE_ADDRESS__

extern "C" int dlclose(void*)
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_dri.so";
}

#endif
