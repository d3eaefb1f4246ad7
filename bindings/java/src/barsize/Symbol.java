package barsize;

import java.awt.image.BufferedImage;
import java.awt.image.WritableRaster;

/** A 2D symbol: its printed size in dots and its one-bit raster. Immutable.
 *
 *  <p>The raster holds getRasterRows() rows of getBytesPerRow() bytes; bit 7 of a row's
 *  first byte is its leftmost pixel, 1 = dark. A raster pixel prints as getScaleX() x
 *  getScaleY() dots (for QR Code a pixel is a module). getWidth() and getHeight() also count
 *  getExtraWidth() dots across and getExtraTopRows() and getExtraBottomRows() dot rows above
 *  and below the raster. */
public final class Symbol {
    private final int width;
    private final int height;
    private final int rasterWidth;
    private final int rasterHeight;
    private final int rasterRows;
    private final int bytesPerRow;
    private final int scaleX;
    private final int scaleY;
    private final int extraTopRows;
    private final int extraBottomRows;
    private final int extraWidth;
    private final byte[] raster;

    Symbol(int width, int height, SymbolImage image, byte[] raster) {
        this.width = width;
        this.height = height;
        this.rasterWidth = image.width & 0xFFFF;
        this.rasterHeight = image.height & 0xFFFF;
        this.rasterRows = image.rowCount & 0xFFFF;
        this.bytesPerRow = image.bytesPerRow & 0xFFFF;
        this.scaleX = image.scaleX & 0xFFFF;
        this.scaleY = image.scaleY & 0xFFFF;
        this.extraTopRows = image.extraTopRows & 0xFFFF;
        this.extraBottomRows = image.extraBottomRows & 0xFFFF;
        this.extraWidth = image.extraWidth & 0xFFFF;
        this.raster = raster;
    }

    /** Printed width in dots. */
    public int getWidth() {
        return width;
    }

    /** Printed height in dots. */
    public int getHeight() {
        return height;
    }

    /** Raster width in pixels. */
    public int getRasterWidth() {
        return rasterWidth;
    }

    /** Raster height in pixels, as the library reports it. */
    public int getRasterHeight() {
        return rasterHeight;
    }

    /** Raster rows stored. */
    public int getRasterRows() {
        return rasterRows;
    }

    public int getBytesPerRow() {
        return bytesPerRow;
    }

    /** Printer dots per raster pixel across. */
    public int getScaleX() {
        return scaleX;
    }

    /** Printer dots per raster pixel down. */
    public int getScaleY() {
        return scaleY;
    }

    public int getExtraTopRows() {
        return extraTopRows;
    }

    public int getExtraBottomRows() {
        return extraBottomRows;
    }

    public int getExtraWidth() {
        return extraWidth;
    }

    /** A copy of the raster bytes. */
    public byte[] getRaster() {
        return raster.clone();
    }

    /** Whether raster pixel (x, y) is dark. */
    public boolean isDark(int x, int y) {
        if (x < 0 || x >= rasterWidth || y < 0 || y >= rasterRows) {
            throw new IndexOutOfBoundsException("pixel (" + x + ", " + y + ") is outside the raster");
        }
        return ((raster[y * bytesPerRow + x / 8] >> (7 - x % 8)) & 1) != 0;
    }

    /** The raster as a black-and-white image, one pixel per printer dot. */
    public BufferedImage toImage() {
        if (rasterWidth == 0 || rasterRows == 0) {
            throw new IllegalStateException("the symbol has no raster");
        }
        BufferedImage image = new BufferedImage(rasterWidth * scaleX, rasterRows * scaleY,
                                                BufferedImage.TYPE_BYTE_BINARY);
        WritableRaster pixels = image.getRaster();
        for (int y = 0; y < rasterRows; ++y) {
            for (int x = 0; x < rasterWidth; ++x) {
                int sample = isDark(x, y) ? 0 : 1; // the binary image's palette: 0 black, 1 white
                for (int dy = 0; dy < scaleY; ++dy) {
                    for (int dx = 0; dx < scaleX; ++dx) {
                        pixels.setSample(x * scaleX + dx, y * scaleY + dy, 0, sample);
                    }
                }
            }
        }
        return image;
    }

    @Override
    public String toString() {
        return "Symbol[" + width + " x " + height + " dots, raster " + rasterWidth + " x "
                + rasterRows + "]";
    }
}
