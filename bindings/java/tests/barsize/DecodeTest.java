package barsize;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.awt.image.BufferedImage;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HexFormat;
import java.util.List;
import org.junit.jupiter.api.Test;

/** Every 2D family's raster read back by the test decoder (zxing-wasm under node) to
 *  exactly its data, with no error correction used. */
class DecodeTest {
    /** What, the symbol, the decoder's format, its scale, the bytes it must read. */
    private static final class Decoded {
        final String what;
        final Symbol symbol;
        final String format;
        final int scale;
        final byte[] want;

        Decoded(String what, Symbol symbol, String format, int scale, String want) {
            this(what, symbol, format, scale, want.getBytes(StandardCharsets.ISO_8859_1));
        }

        Decoded(String what, Symbol symbol, String format, int scale, byte[] want) {
            this.what = what;
            this.symbol = symbol;
            this.format = format;
            this.scale = scale;
            this.want = want;
        }
    }

    @Test
    void everyTwoDimensionalFamilyDecodesToItsData() throws Exception {
        byte[] binary = {0, (byte) 0xFF, 'b', 'i', 'n', (byte) 0x80};
        List<Decoded> symbols = List.of(
                new Decoded("QR Code Model 2", Barsize.qr("https://example.com/receipt/12345", 4, QrLevel.Q),
                            "QRCode", 4, "https://example.com/receipt/12345"),
                new Decoded("QR Code Model 1", Barsize.qr(binary, 2, QrLevel.L, 1), "QRCodeModel1", 4, binary),
                new Decoded("PDF417", Barsize.pdf417("Receipt 12345, total 9.99"), "PDF417", 2,
                            "Receipt 12345, total 9.99"),
                new Decoded("PDF417 truncated", Barsize.pdf417("0123456789".repeat(20), 3, 0, 2, 3, 0, 1, true),
                            "PDF417", 2, "0123456789".repeat(20)),
                new Decoded("DataBar Stacked", Barsize.stackedDataBar("0950110153000"), "DataBar", 2,
                            "0109501101530003"),
                new Decoded("DataBar Stacked Omni",
                            Barsize.stackedDataBar("0950110153000", StackedType.STACKED_OMNI, 1),
                            "DataBar", 3, "0109501101530003"),
                new Decoded("DataBar Expanded Stacked",
                            Barsize.stackedDataBar("(01)09501101530003(10)AB{1(21)123",
                                                   StackedType.EXPANDED_STACKED, 2, 300),
                            "DataBarExpStk", 2, "010950110153000310AB\u001d21123"));
        StringBuilder batch = new StringBuilder();
        for (int i = 0; i < symbols.size(); ++i) {
            Symbol s = symbols.get(i).symbol;
            batch.append(i).append('\t').append(s.getRasterWidth()).append('\t').append(s.getRasterRows())
                 .append('\t').append(symbols.get(i).scale).append("\t10\t").append(symbols.get(i).format)
                 .append('\t');
            for (int y = 0; y < s.getRasterRows(); ++y) {
                for (int x = 0; x < s.getRasterWidth(); ++x) {
                    batch.append(s.isDark(x, y) ? '1' : '0');
                }
            }
            batch.append('\n');
        }
        Path file = TestSupport.workFolder("decode").resolve("batch.txt");
        Files.writeString(file, batch);
        String[] results = TestSupport.output(TestSupport.property("node"),
                TestSupport.root().resolve("tests/decoder/decode.mjs").toString(), file.toString())
                .split("\n");
        assertEquals(symbols.size(), results.length);
        for (int i = 0; i < symbols.size(); ++i) {
            String[] f = results[i].split("\t", -1);
            Decoded d = symbols.get(i);
            assertEquals("1", f[1], d.what + " not found: " + results[i]);
            assertEquals(HexFormat.of().formatHex(d.want), f[3], d.what);
            double uec = Double.parseDouble(f[6]);
            assertTrue(uec < 0 || uec == 1.0, d.what + ": error correction used");
        }
    }

    @Test
    void theImageHasOnePixelPerDot() {
        Symbol symbol = Barsize.qr("12345", 4);
        BufferedImage image = symbol.toImage();
        assertEquals(symbol.getRasterWidth() * 4, image.getWidth());
        assertEquals(symbol.getRasterRows() * 4, image.getHeight());
        assertEquals(symbol.getWidth(), image.getWidth());
        assertEquals(symbol.getHeight() - symbol.getExtraTopRows() - symbol.getExtraBottomRows(),
                     image.getHeight());
        // The finder pattern's corner is dark, the module inside its ring light.
        assertTrue(symbol.isDark(0, 0) && !symbol.isDark(1, 1));
        assertEquals(0xFF000000, image.getRGB(3, 3));
        assertEquals(0xFFFFFFFF, image.getRGB(4, 4));
        assertThrows(IndexOutOfBoundsException.class, () -> symbol.isDark(symbol.getRasterWidth(), 0));
        // The raster handed out is a copy: the symbol stays as it was.
        symbol.getRaster()[0] = 0;
        assertTrue(symbol.isDark(0, 0));
    }
}
