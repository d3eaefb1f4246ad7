package barsize;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.sun.jna.Native;
import com.sun.jna.ptr.ShortByReference;
import java.io.IOException;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Collectors;
import org.junit.jupiter.api.DynamicTest;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.TestFactory;

/** The shared table of calls answered as the C library answers them, the records laid out
 *  as the C compiler lays them out, and refusals by the header's names. */
class AnswersTest {
    private static Object call(TestSupport.Case c) {
        int[] a = c.args;
        switch (c.kind) {
            case "linear":
                return Barsize.linearWidth(c.data, a[0], a[1], a[2], a[3], a[4]);
            case "qr":
                return Barsize.qr(c.data, a[1], a[2], a[0]);
            case "pdf417":
                return Barsize.pdf417(c.data, a[0], a[1], a[2], a[3], a[4], a[5], a[6] == 1);
            default:
                return Barsize.stackedDataBar(c.data, a[0], a[1], a[2]);
        }
    }

    private static String describe(Object got) {
        if (got instanceof Integer) {
            return got.toString();
        }
        Symbol s = (Symbol) got;
        byte[] raster = s.getRaster();
        return String.join(" ", List.of(0, s.getWidth(), s.getHeight(), 0, s.getRasterWidth(),
                s.getRasterHeight(), s.getBytesPerRow(), s.getRasterRows(), s.getScaleX(),
                s.getScaleY(), s.getExtraTopRows(), s.getExtraBottomRows(), s.getExtraWidth(),
                raster.length).stream().map(String::valueOf).collect(Collectors.toList()))
                + " " + TestSupport.fnv1a(raster);
    }

    @TestFactory
    List<DynamicTest> tableOfCallsAnswersAsTheCLibrary() throws Exception {
        List<TestSupport.Case> cases = TestSupport.readCases();
        String[] answers = TestSupport.output(TestSupport.property("answers"), "cases",
                                              TestSupport.casesFile().toString()).split("\n");
        assertEquals(cases.size(), answers.length, "one answer per case");
        assertTrue(cases.size() >= 40, "the table holds its 40 calls");
        List<DynamicTest> tests = new ArrayList<>();
        for (int i = 0; i < cases.size(); ++i) {
            TestSupport.Case c = cases.get(i);
            String want = answers[i];
            tests.add(DynamicTest.dynamicTest("cases.tsv line " + c.line + " " + c.kind + " " + c.expected, () -> {
                if (c.expected.equals("ok")) {
                    assertEquals(want, describe(call(c)));
                    return;
                }
                BarsizeException e = assertThrows(BarsizeException.class, () -> call(c));
                String[] w = want.split(" ");
                assertEquals(Integer.parseInt(w[c.kind.equals("linear") ? 0 : 1]), e.getCode());
                assertEquals(c.expected, e.getName());
                assertNotNull(e.getStatus());
                assertEquals(e.getCode(), e.getStatus().code());
                assertTrue(!e.getText().isEmpty() && e.getMessage().contains(e.getText()));
            }));
        }
        return tests;
    }

    /** The three meanings of -12, and a status from each 2D family, by the header's name. */
    @Test
    void refusalsCarryTheFamilysStatus() {
        BarsizeException upcE = assertThrows(BarsizeException.class,
                () -> Barsize.linearWidth("1234", Symbology.UPC_E));
        assertEquals(LinearStatus.LENGTH_UPC_E, upcE.getStatus());
        assertEquals("BARSIZE_E_LENGTH_UPC_E", upcE.getName());
        BarsizeException dataBar = assertThrows(BarsizeException.class,
                () -> Barsize.linearWidth("1234", Symbology.DATABAR_OMNI));
        assertEquals(DataBarStatus.LENGTH, dataBar.getStatus());
        assertEquals("BARSIZE_E_DATABAR_LENGTH", dataBar.getName());
        assertEquals(-12, upcE.getCode());
        assertEquals(-12, dataBar.getCode());
        // No stacked call through the exports is known to return -12; what the number
        // means there is fixed by the family all the same.
        BarsizeException stacked = new BarsizeException(StatusFamily.STACKED, -12);
        assertEquals(StackedStatus.LENGTH, stacked.getStatus());
        assertEquals("BARSIZE_E_STACKED_LENGTH", stacked.getName());

        BarsizeException qr = assertThrows(BarsizeException.class,
                () -> Barsize.qr("A".repeat(3000), 4, QrLevel.H, 1));
        assertEquals(QrStatus.TOO_BIG, qr.getStatus());
        assertEquals(StatusFamily.QR, qr.getFamily());
        BarsizeException pdf = assertThrows(BarsizeException.class, () -> Barsize.pdf417(""));
        assertEquals(Pdf417Status.NO_DATA, pdf.getStatus());
        BarsizeException type = assertThrows(BarsizeException.class,
                () -> Barsize.stackedDataBar("0950110153000".getBytes(), 75, 2, 0));
        assertEquals(StackedStatus.UNSUPPORTED, type.getStatus());

        BarsizeException unknown = new BarsizeException(StatusFamily.QR, -50);
        assertEquals("unknown", unknown.getName());
        assertEquals(null, unknown.getStatus());
        assertTrue(unknown.getText().contains("-50"));
    }

    /** Sizes and offsets against binding_answers (the C compiler's, in this process's
     *  bitness), and the 32-bit figures the header asserts against the same arithmetic and
     *  against JNA's layout of the record with a 4-byte pointer field. */
    @Test
    void recordsAreLaidOutAsTheCCompilerLaysThemOut() throws Exception {
        Map<String, Integer> c = new HashMap<>();
        for (String line : TestSupport.output(TestSupport.property("answers"), "layout").split("\n")) {
            String[] f = line.split(" ");
            c.put(f[0], Integer.parseInt(f[1]));
        }
        assertEquals(14, c.get("Pdf417Params"));
        assertEquals(6, c.get("QrParams"));
        assertEquals(4, c.get("StackedParams"));
        assertEquals(c.get("Pdf417Params"), new Pdf417Params().size());
        assertEquals(c.get("QrParams"), new QrParams().size());
        assertEquals(c.get("StackedParams"), new StackedParams().size());
        assertEquals(c.get("SymbolImage"), new SymbolImage().size());
        assertEquals(c.get("SymbolImage"), RecordLayout.symbolImageSize(Native.POINTER_SIZE));
        assertEquals(Native.POINTER_SIZE == 8 ? 32 : 24, new SymbolImage().size());
        for (String field : List.of("scaleY", "pixels", "extraTopRows", "extraBottomRows",
                                    "extraWidth", "reserved")) {
            assertEquals(c.get("SymbolImage." + field), SymbolImage.offsetOf(field), field);
        }
        assertEquals(c.get("SymbolImage.pixels"), RecordLayout.pixelsOffset(Native.POINTER_SIZE));

        String header = Files.readString(TestSupport.root().resolve("include/barsize.h"));
        String thirtyTwo = header.substring(header.indexOf("#if UINTPTR_MAX == 0xFFFFFFFFu"));
        assertEquals(asserted(thirtyTwo, "sizeof(SymbolImage)"), RecordLayout.symbolImageSize(4));
        assertEquals(asserted(thirtyTwo, "offsetof(SymbolImage, pixels)"), RecordLayout.pixelsOffset(4));
        assertEquals(asserted(thirtyTwo, "offsetof(SymbolImage, extraTopRows)"),
                     RecordLayout.extraTopRowsOffset(4));
        assertEquals(24, new SymbolImage32().size());
        assertEquals(asserted(thirtyTwo, "offsetof(SymbolImage, pixels)"), SymbolImage32.offset("pixels"));
        assertEquals(asserted(thirtyTwo, "offsetof(SymbolImage, reserved)"), SymbolImage32.offset("reserved"));
        assertEquals(asserted(header, "sizeof(Pdf417Params)"), RecordLayout.PDF417_PARAMS_SIZE);
    }

    private static int asserted(String header, String what) {
        Matcher m = Pattern.compile(Pattern.quote(what) + " == (\\d+)").matcher(header);
        assertTrue(m.find(), what + " is asserted in the header");
        return Integer.parseInt(m.group(1));
    }

    /** SymbolImage as a 32-bit process sees it: the pointer field 4 bytes wide. */
    @com.sun.jna.Structure.FieldOrder({"width", "height", "bytesPerRow", "rowCount", "scaleX",
            "scaleY", "pixels", "extraTopRows", "extraBottomRows", "extraWidth", "reserved"})
    public static class SymbolImage32 extends com.sun.jna.Structure {
        public short width, height, bytesPerRow, rowCount, scaleX, scaleY;
        public int pixels;
        public short extraTopRows, extraBottomRows, extraWidth, reserved;

        static int offset(String field) {
            return new SymbolImage32().fieldOffset(field);
        }
    }

    /** The raw declarations: each shortcut and unlocked export answers as the managed call
     *  (made through the locked exports) does for the same symbol. */
    @Test
    void rawExportsAnswerAsTheManagedCalls() {
        NativeMethods lib = Barsize.library();
        byte[] text = "Receipt 12345".getBytes();
        Symbol qr = Barsize.qr(text, 5, QrLevel.H, 1);
        assertEquals(qr.getWidth(), lib.getQRCodeWidth(text, text.length, 1, 5, 3));
        Symbol pdf = Barsize.pdf417(text, 3, 0, 2, 4, 0, 2, true);
        assertEquals(pdf.getWidth(), lib.getPDF417Width(text, text.length, 3, 0, 2, 4, 0, 2, 1));
        assertEquals(pdf.getHeight(), lib.getPDF417Height(text, text.length, 3, 0, 2, 4, 0, 2, 1));
        byte[] gs1 = "(01)09501101530003(10)AB".getBytes();
        Symbol stacked = Barsize.stackedDataBar(gs1, StackedType.EXPANDED_STACKED, 3, 200);
        assertEquals(stacked.getWidth(), lib.getGS1Width(gs1, gs1.length, 76, 3, 200));
        assertEquals(stacked.getHeight(), lib.getGS1Height(gs1, gs1.length, 76, 3, 200));
        byte[] code = "{BHello".getBytes();
        assertEquals(Barsize.linearWidth(code, Symbology.CODE128, 3, 2, 0, Measure.BARS),
                     lib.getBarCodeWidth(code, code.length, 8, 3, 2, 0, 1));

        QrParams params = new QrParams();
        params.model = 1;
        params.moduleSize = 5;
        params.ecLevel = 3;
        ShortByReference width = new ShortByReference();
        ShortByReference height = new ShortByReference();
        ShortByReference status = new ShortByReference();
        SymbolImage image = new SymbolImage();
        assertEquals(0, lib.getBarCodeWidth2D(text, text.length, 49, 0, params, width, height, status, image));
        assertEquals(qr.getWidth(), width.getValue());
        assertEquals(qr.getHeight(), height.getValue());
        assertEquals(qr.getRasterWidth(), image.width);
        assertEquals(5, image.scaleX);
        byte[] raster = image.pixels.getByteArray(0, image.bytesPerRow * image.rowCount);
        assertEquals(TestSupport.fnv1a(qr.getRaster()), TestSupport.fnv1a(raster));
    }

    @Test
    void argumentsOutsideTheCTypesAreRefusedBeforeTheCall() {
        assertThrows(IllegalArgumentException.class, () -> Barsize.qr("1", 70000));
        assertThrows(IllegalArgumentException.class, () -> Barsize.pdf417("1", -1, 0));
        assertThrows(IllegalArgumentException.class,
                () -> Barsize.stackedDataBar("0950110153000", StackedType.STACKED, 65536));
        assertThrows(NullPointerException.class, () -> Barsize.qr((byte[]) null));
        assertThrows(NullPointerException.class, () -> Barsize.linearWidth((String) null, Symbology.CODE39));
    }

    @Test
    void aMissingLibraryIsReportedAndTheLoadedOneStays() throws IOException {
        UnsatisfiedLinkError e = assertThrows(UnsatisfiedLinkError.class,
                () -> Barsize.loadLibrary("/nonexistent/libbarsize.so"));
        assertTrue(e.getMessage().contains("no such file"), e.getMessage());
        assertTrue(Barsize.linearWidth("{BHello", Symbology.CODE128) > 0);
    }
}
