#ifndef TALVO_TESTS_SUPPORT_PLATFORMNOISE_H
#define TALVO_TESTS_SUPPORT_PLATFORMNOISE_H

// The offscreen platform prints "This plugin does not support <feature>()" whenever a window asks
// for what it lacks (size hints, raising, input grabs). Installed once (a test's initTestCase, the gallery's
// start), this drops those lines and passes every other message on.
void DropPlatformNoise();

#endif // TALVO_TESTS_SUPPORT_PLATFORMNOISE_H
