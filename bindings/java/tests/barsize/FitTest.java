package barsize;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.junit.jupiter.api.DynamicTest;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.TestFactory;

/** Barsize.fit* against the shared table of answers (bindings/tests/fit_cases.tsv), which the
 *  C++ fit, `barsize fit` and the Python and C# bindings give too. */
class FitTest {
    private static final String URL = "https://example.com/receipt/12345";

    /** A request of the table: kind, data, printable (PAPER@DPI or dots), target, fixed. */
    private static FitAnswer call(String kind, byte[] data, String printable, int target, int[] x) {
        String[] paperDpi = printable.split("@");
        Paper paper = paperDpi.length == 2 ? Paper.named(paperDpi[0], Integer.parseInt(paperDpi[1]))
                                           : Paper.ofDots(Integer.parseInt(printable));
        String[] k = kind.split(" ");
        switch (k[0]) {
            case "linear":
                return Barsize.fitLinear(data, Integer.parseInt(k[1]), paper, target, x[0], x[1]);
            case "qr":
                return Barsize.fitQr(data, paper, target, QrLevel.values()[x[1]], x[0]);
            case "pdf417":
                return Barsize.fitPdf417(data, paper, target, x[0], x[1], x[2], x[3] == 1);
            default:
                return Barsize.fitStackedDataBar(data, StackedType.of(Integer.parseInt(k[1])), paper, target);
        }
    }

    @TestFactory
    List<DynamicTest> fitGivesTheSharedTablesAnswers() throws Exception {
        Path table = TestSupport.root().resolve("bindings/tests/fit_cases.tsv");
        List<String> lines = Files.readAllLines(table, StandardCharsets.UTF_8);
        List<DynamicTest> tests = new ArrayList<>();
        for (int i = 0; i < lines.size(); ++i) {
            String line = lines.get(i);
            if (line.isEmpty() || line.startsWith("#")) {
                continue;
            }
            String[] f = line.split("\t", -1);
            int[] fixed = Arrays.stream(f[4].split(" ")).filter(v -> !v.equals("-"))
                                .mapToInt(Integer::parseInt).toArray();
            byte[] data = TestSupport.caseData(f[1]);
            tests.add(DynamicTest.dynamicTest("fit_cases.tsv line " + (i + 1) + " " + f[0] + " " + f[2], () -> {
                String have;
                try {
                    FitAnswer a = call(f[0], data, f[2], Integer.parseInt(f[3]), fixed);
                    have = String.join(" ", a.fits() ? "fits" : "nofit", "" + a.getModuleWidth(),
                                       "" + a.getColumns(), "" + a.getRowWidthLimit(), "" + a.getWidth(),
                                       "" + a.getHeight(), "" + a.getSpare(), a.wraps() ? "1" : "0");
                } catch (BarsizeException refused) {
                    have = "refused " + refused.getCode();
                }
                assertEquals(f[5], have);
            }));
        }
        assertTrue(tests.size() >= 40, "the table holds its cases");
        return tests;
    }

    /** "Will this URL's QR Code fit 58 mm paper at 203 dpi, and at which module size?" in one
     *  call, with the binding's defaults (level M): the next module size up is too wide. */
    @Test
    void aNewUsersQuestionInOneCall() {
        FitAnswer a = Barsize.fitQr(URL, Paper.named("58mm", 203));
        assertTrue(a.fits());
        assertEquals(384, a.getPrintable());
        assertEquals(384, a.getLimit());
        assertEquals(Barsize.qr(URL, a.getModuleWidth(), Defaults.FIT_QR_LEVEL).getWidth(), a.getWidth());
        assertTrue(Barsize.qr(URL, a.getModuleWidth() + 1, Defaults.FIT_QR_LEVEL).getWidth() > 384);
        assertEquals(a.getModuleWidth(), Barsize.fitQr(URL, Paper.ofDots(384), 0).getModuleWidth());
        FitAnswer target = Barsize.fitQr(URL, Paper.named("80mm", 180), 200);
        assertEquals(200, target.getLimit());
        assertEquals(512 - target.getWidth(), target.getSpare());
    }

    @Test
    void papersTargetsAndSymbologiesAreChecked() {
        assertEquals(512, Paper.named("80mm", 180).getDots());
        assertEquals(Paper.named("58mm", Defaults.FIT_DPI), Paper.named("58mm"));
        assertThrows(IllegalArgumentException.class, () -> Paper.named("58mm", 300));
        assertThrows(IllegalArgumentException.class, () -> Paper.named("57mm", 203));
        assertThrows(IllegalArgumentException.class, () -> Paper.ofDots(0));
        assertThrows(IllegalArgumentException.class, () -> Barsize.fitQr(URL, Paper.ofDots(384), -1));
        assertThrows(IllegalArgumentException.class,
                     () -> Barsize.fitPdf417(URL, Paper.ofDots(384), 0, 70000, 0, 1, false));
        assertThrows(NullPointerException.class, () -> Barsize.fitQr(URL, null));
        for (Symbology notLinear : List.of(Symbology.QRCODE, Symbology.PDF417)) {
            BarsizeException e = assertThrows(BarsizeException.class,
                                              () -> Barsize.fitLinear("123", notLinear, Paper.named("58mm")));
            assertEquals("BARSIZE_E_SYMBOLOGY", e.getName());
        }
    }
}
