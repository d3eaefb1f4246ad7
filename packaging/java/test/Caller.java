// A Java user's program, compiled against barsize-VERSION.jar alone and run
// with it and JNA, which load the library the jar carries. Every QR Code
// call of the bindings' case table must give the C library's answer, and a
// refusal must come as BarsizeException with the header's name.
//   java Caller CASES ANSWERS     (ANSWERS: binding_answers' output for CASES)
import barsize.Barsize;
import barsize.BarsizeException;
import barsize.QrLevel;
import barsize.Symbol;
import java.io.ByteArrayOutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.List;
import java.util.stream.Collectors;

public class Caller {
    // Case data: \xNN is a byte, \\ a backslash, @N:TEXT is TEXT N times.
    static byte[] caseData(String field) {
        int repeat = 1;
        if (field.matches("^@\\d+:.*")) {
            repeat = Integer.parseInt(field.substring(1, field.indexOf(':')));
            field = field.substring(field.indexOf(':') + 1);
        }
        ByteArrayOutputStream one = new ByteArrayOutputStream();
        for (int i = 0; i < field.length();) {
            if (field.startsWith("\\x", i)) {
                one.write(Integer.parseInt(field.substring(i + 2, i + 4), 16));
                i += 4;
            } else if (field.startsWith("\\\\", i)) {
                one.write('\\');
                i += 2;
            } else {
                one.write(field.charAt(i++));
            }
        }
        ByteArrayOutputStream all = new ByteArrayOutputStream();
        for (int r = 0; r < repeat; ++r) {
            all.writeBytes(one.toByteArray());
        }
        return all.toByteArray();
    }

    static String fnv1a(byte[] bytes) {
        int h = 0x811c9dc5;
        for (byte b : bytes) {
            h = (h ^ (b & 0xff)) * 16777619;
        }
        return String.format("%08x", h);
    }

    public static void main(String[] args) throws Exception {
        List<String> cases = Files.readAllLines(Paths.get(args[0]), StandardCharsets.UTF_8).stream()
                .filter(l -> !l.isEmpty() && !l.startsWith("#")).collect(Collectors.toList());
        List<String> answers = Files.readAllLines(Paths.get(args[1]), StandardCharsets.UTF_8).stream()
                .filter(l -> !l.isEmpty()).collect(Collectors.toList());
        if (cases.size() != answers.size()) {
            throw new AssertionError(cases.size() + " cases but " + answers.size() + " answers");
        }
        int failures = 0, calls = 0, refusals = 0;
        for (int i = 0; i < cases.size(); ++i) {
            String[] f = cases.get(i).split("\t", -1);
            if (!f[0].equals("qr")) {
                continue;
            }
            String[] a = f[2].split(" ");
            String[] c = answers.get(i).split(" ");
            String got;
            boolean ok;
            try {
                Symbol s = Barsize.qr(caseData(f[1]), Integer.parseInt(a[1]), Integer.parseInt(a[2]),
                        Integer.parseInt(a[0]));
                got = "0 " + s.getWidth() + " " + s.getHeight();
                ok = f[3].equals("ok") && c[0].equals("0") && c[1].equals(String.valueOf(s.getWidth()))
                        && c[2].equals(String.valueOf(s.getHeight()))
                        && c[14].equals(fnv1a(s.getRaster()));
            } catch (BarsizeException e) {
                got = e.getName() + " " + e.getCode();
                ok = e.getName().equals(f[3]) && String.valueOf(e.getCode()).equals(c[1]);
                refusals += ok ? 1 : 0;
            }
            calls++;
            if (!ok) {
                failures++;
                System.out.println("FAIL qr " + f[1] + " " + f[2] + ": jar " + got + ", C " + answers.get(i));
            }
        }
        if (calls == 0 || refusals == 0) {
            failures++;
            System.out.println("FAIL the table has " + calls + " QR Code calls and " + refusals + " refusals");
        }

        // The README's way: a QR Code's size in printer dots.
        Symbol qr = Barsize.qr("https://example.com/receipt/12345", 4, QrLevel.M);
        System.out.println("jar: " + calls + " QR Code calls as the C library answers them (" + refusals
                + " refusals); the receipt URL prints " + qr.getWidth() + " x " + qr.getHeight() + " dots");
        System.exit(failures == 0 ? 0 : 1);
    }
}
