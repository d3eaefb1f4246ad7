package barsize;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** What the tests share: the paths run_tests.sh passes, programs to run, the case table. */
final class TestSupport {
    private TestSupport() {
    }

    static String property(String name) {
        String value = System.getProperty("barsize.test." + name);
        if (value == null || value.isEmpty()) {
            throw new IllegalStateException("-Dbarsize.test." + name
                                            + " is not set (run the tests through ctest)");
        }
        return value;
    }

    static Path root() {
        return Paths.get(property("root"));
    }

    /** A fresh folder for one test's files. */
    static Path workFolder(String name) throws IOException {
        Path folder = Paths.get(property("work"), name);
        if (Files.exists(folder)) {
            try (var walk = Files.walk(folder)) {
                walk.sorted((a, b) -> b.compareTo(a)).forEach(p -> p.toFile().delete());
            }
        }
        return Files.createDirectories(folder);
    }

    /** Exit status and output (stdout and stderr together) of a program. */
    static final class Run {
        final int status;
        final String output;

        Run(int status, String output) {
            this.status = status;
            this.output = output;
        }
    }

    static Run run(Path folder, Map<String, String> environment, List<String> command)
            throws IOException, InterruptedException {
        ProcessBuilder builder = new ProcessBuilder(command).redirectErrorStream(true);
        if (folder != null) {
            builder.directory(folder.toFile());
        }
        if (environment != null) {
            builder.environment().clear();
            builder.environment().putAll(environment);
        }
        Process process = builder.start();
        ByteArrayOutputStream output = new ByteArrayOutputStream();
        process.getInputStream().transferTo(output);
        return new Run(process.waitFor(), output.toString(StandardCharsets.UTF_8));
    }

    /** The output of a program that must succeed. */
    static String output(String... command) throws IOException, InterruptedException {
        Run run = run(null, null, Arrays.asList(command));
        if (run.status != 0) {
            throw new IllegalStateException(String.join(" ", command) + " exited with " + run.status
                                            + ":\n" + run.output);
        }
        return run.output;
    }

    /** One case of bindings/tests/cases.tsv (the syntax binding_answers.c reads). */
    static final class Case {
        final int line;
        final String kind;
        final byte[] data;
        final int[] args;
        final String expected;

        Case(int line, String kind, byte[] data, int[] args, String expected) {
            this.line = line;
            this.kind = kind;
            this.data = data;
            this.args = args;
            this.expected = expected;
        }
    }

    static Path casesFile() {
        return root().resolve("bindings/tests/cases.tsv");
    }

    static List<Case> readCases() throws IOException {
        List<Case> cases = new ArrayList<>();
        List<String> lines = Files.readAllLines(casesFile(), StandardCharsets.UTF_8);
        for (int i = 0; i < lines.size(); ++i) {
            String line = lines.get(i);
            if (line.isEmpty() || line.startsWith("#")) {
                continue;
            }
            String[] f = line.split("\t", -1);
            int[] args = Arrays.stream(f[2].split(" ")).mapToInt(Integer::parseInt).toArray();
            cases.add(new Case(i + 1, f[0], caseData(f[1]), args, f[3]));
        }
        return cases;
    }

    static byte[] caseData(String field) {
        int repeat = 1;
        Matcher m = Pattern.compile("^@(\\d+):").matcher(field);
        if (m.find()) {
            repeat = Integer.parseInt(m.group(1));
            field = field.substring(m.end());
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
        int hash = 0x811C9DC5;
        for (byte b : bytes) {
            hash = (hash ^ (b & 0xFF)) * 16777619;
        }
        return String.format("%08x", hash);
    }
}
