/* A Windows C caller of the packaged import libraries: no C runtime, the
 * process's exit code is the width of a QR Code (Model 2, 4 dots per module,
 * level M) in dots. */
#include "barsize.h"
int start(void) { return getQRCodeWidth("12345", 5, 50, 4, 49); }
int main(void) { return start(); }
