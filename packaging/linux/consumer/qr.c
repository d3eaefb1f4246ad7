/* A Linux C developer's first program: the width of a QR Code in dots. */
#include <stdio.h>
#include <barsize.h>
int main(void) {   /* QR Code Model 2, 4 dots per module, level M */
    printf("barsize %s: %d dots\n", BARSIZE_VERSION, getQRCodeWidth("12345", 5, 50, 4, 49));
    return 0;
}
