package barsize;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.awt.image.BufferedImage;
import java.io.File;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import javax.imageio.ImageIO;
import org.junit.jupiter.api.Test;

/** As a new user would: programs compiled against the jar alone, run in a fresh JVM that is
 *  told nothing about the library, so that it loads the jar's own copy. */
class CallerTest {
    private static final String JAR = TestSupport.property("jar");

    /** Compiles a program against only the jar; returns its folder. */
    private static Path compile(String folderName, Path source) throws Exception {
        Path folder = TestSupport.workFolder(folderName);
        TestSupport.Run run = TestSupport.run(folder, null, List.of(TestSupport.property("javac"),
                "-cp", JAR, "-d", folder.toString(), source.toString()));
        assertEquals(0, run.status, "compiled against the jar alone:\n" + run.output);
        return folder;
    }

    /** Runs a class with the jar and JNA on the class path, PATH its only environment. */
    private static TestSupport.Run launch(Path folder, String mainClass, Map<String, String> environment,
                                          String... options) throws Exception {
        List<String> command = new ArrayList<>(List.of(TestSupport.property("java")));
        command.addAll(List.of(options));
        command.addAll(List.of("-cp", JAR + File.pathSeparator + TestSupport.property("jna")
                               + File.pathSeparator + ".", mainClass));
        return TestSupport.run(folder, environment, command);
    }

    private static Map<String, String> plainEnvironment() {
        return Map.of("PATH", System.getenv().getOrDefault("PATH", "/usr/bin:/bin"));
    }

    /** Compiles the first java block after the README's heading as the body of a main method,
     *  against the jar alone, and runs it; returns the run and its folder. */
    private static TestSupport.Run runReadmeBlock(String heading, String className, Path[] folderOut)
            throws Exception {
        String readme = Files.readString(TestSupport.root().resolve("README.md"), StandardCharsets.UTF_8);
        int section = readme.indexOf("\n" + heading + "\n");
        assertTrue(section >= 0, "README.md has the heading " + heading);
        int next = readme.indexOf("\n## ", section + 1);
        int start = readme.indexOf("```java\n", section);
        assertTrue(start >= 0 && (next < 0 || start < next), "the section " + heading + " holds a java block");
        start += "```java\n".length();
        String block = readme.substring(start, readme.indexOf("```", start));
        StringBuilder imports = new StringBuilder();
        StringBuilder body = new StringBuilder();
        for (String line : block.split("\n")) {
            (line.startsWith("import ") ? imports : body).append(line).append('\n');
        }
        Path source = TestSupport.workFolder(className + "-source").resolve(className + ".java");
        Files.writeString(source, imports + "public class " + className + " {\n"
                          + "public static void main(String[] args) throws Exception {\n" + body + "}\n}\n");
        Path folder = compile(className, source);
        folderOut[0] = folder;
        TestSupport.Run run = launch(folder, className, plainEnvironment());
        assertEquals(0, run.status, run.output);
        return run;
    }

    @Test
    void theReadmeJavaLinesCompileAndRun() throws Exception {
        Path[] folder = new Path[1];
        TestSupport.Run run = runReadmeBlock("### Java", "ReadmeExample", folder);
        Matcher size = Pattern.compile("(\\d+) x (\\d+) dots").matcher(run.output);
        assertTrue(size.find(), run.output);
        Symbol qr = Barsize.qr("https://example.com/receipt/12345", 4, QrLevel.M);
        assertEquals(qr.getWidth(), Integer.parseInt(size.group(1)));
        assertEquals(qr.getHeight(), Integer.parseInt(size.group(2)));
        BufferedImage picture = ImageIO.read(folder[0].resolve("qr.png").toFile());
        assertEquals(qr.getWidth(), picture.getWidth());
        assertTrue(run.output.contains("\n" + Barsize.linearWidth("{BHello", Symbology.CODE128, 2, 2) + "\n"),
                   run.output);
    }

    /** The README's fit lines print this binding's answers. */
    @Test
    void theReadmeFitLinesCompileAndRun() throws Exception {
        TestSupport.Run run = runReadmeBlock("## Fit to the paper", "ReadmeFit", new Path[1]);
        FitAnswer fit = Barsize.fitQr("https://example.com/receipt/12345", Paper.named("58mm", 203));
        assertTrue(fit.fits());
        FitAnswer wide = Barsize.fitStackedDataBar("(01)09501101530003(10)AB", StackedType.EXPANDED_STACKED,
                                                   Paper.named("58mm"));
        assertTrue(wide.wraps());
        assertEquals("true " + fit.getModuleWidth() + " " + fit.getWidth() + " " + fit.getSpare() + "\n"
                     + wide + "\n", run.output);
    }

    /** The sample loads the jar's copy and gets the C library's QR Code width and a refusal;
     *  -Dbarsize.library comes before $BARSIZE_LIBRARY, which comes before the jar's copy. */
    @Test
    void aCallerOfTheJarAloneLoadsTheLibraryInOrder() throws Exception {
        Path folder = compile("sample", TestSupport.root().resolve("bindings/java/sample/Sample.java"));
        TestSupport.Run jarCopy = launch(folder, "Sample", plainEnvironment(), "-Djna.debug_load=true");
        assertEquals(0, jarCopy.status, jarCopy.output);
        assertTrue(jarCopy.output.contains("Found library resource at jar:"), jarCopy.output);
        byte[] data = "https://example.com/receipt/12345".getBytes(StandardCharsets.US_ASCII);
        int cWidth = Barsize.library().getQRCodeWidth(data, data.length, 2, 4, 1);
        assertTrue(jarCopy.output.contains("QR Code: " + cWidth + " x "), jarCopy.output);
        assertTrue(jarCopy.output.contains("refused: BARSIZE_E_LENGTH_UPC_E (-12)"), jarCopy.output);

        Map<String, String> badEnvironment = Map.of("PATH", plainEnvironment().get("PATH"),
                                                     "BARSIZE_LIBRARY", "/nonexistent/from-environment.so");
        TestSupport.Run property = launch(folder, "Sample", badEnvironment,
                "-Dbarsize.library=" + System.getProperty("barsize.library"));
        assertEquals(0, property.status, property.output);
        TestSupport.Run environment = launch(folder, "Sample", badEnvironment);
        assertNotEquals(0, environment.status);
        assertTrue(environment.output.contains("/nonexistent/from-environment.so: no such file"),
                   environment.output);
    }
}
