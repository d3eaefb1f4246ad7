// The C# binding against the freshly built library (run under Mono by
// bindings/dotnet/tests/run_tests.sh). Compiled together with the binding's
// sources, so it can swap the block functions. Prints each failure; exit 1 if any.
//
//   BindingTests.exe CASES ANSWERS_PROGRAM HEADER DECODER_SCRIPT NODE
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Linq;
using System.Runtime.InteropServices;
using System.Text;
using System.Text.RegularExpressions;
using BarsizeNet;

static class BindingTests
{
    static int failures;
    static string casesPath, answersProgram, headerPath, decoderScript, node;

    static int Main(string[] args)
    {
        if (args.Length != 5)
        {
            Console.Error.WriteLine("usage: BindingTests.exe CASES ANSWERS_PROGRAM HEADER DECODER_SCRIPT NODE");
            return 2;
        }
        casesPath = args[0]; answersProgram = args[1]; headerPath = args[2]; decoderScript = args[3]; node = args[4];
        Run("record layout equals the C compiler's", RecordsMatchTheHeader);
        Run("answers equal the C library's", AnswersEqualTheCLibrary);
        Run("every 2D family decodes to its data", Every2DFamilyDecodes);
        Run("fit answers equal the shared table's", FitAnswersEqualTheTable);
        Run("refused calls carry the family's enum", RefusalsCarryTheFamilyEnum);
        Run("block released when copying fails", BlockReleasedWhenCopyingFails);
        Run("repeated calls do not leak blocks", RepeatedCallsDoNotLeak);
        Run("arguments outside 16 bits are refused", ArgumentsOutsideTheRecordsAreRefused);
        Console.WriteLine(failures == 0 ? "all C# binding tests passed" : failures + " failure(s)");
        return failures == 0 ? 0 : 1;
    }

    static void Run(string name, Action test)
    {
        try { test(); Console.WriteLine("ok   " + name); }
        catch (Exception e) { Fail(name + ": " + e); }
    }

    static void Fail(string what) { ++failures; Console.WriteLine("FAIL " + what); }

    static void Expect(bool ok, string what) { if (!ok) Fail(what); }

    static string RunProgram(string program, string arguments)
    {
        var info = new ProcessStartInfo(program, arguments) { UseShellExecute = false, RedirectStandardOutput = true };
        using (var p = Process.Start(info))
        {
            string output = p.StandardOutput.ReadToEnd();
            p.WaitForExit();
            if (p.ExitCode != 0) throw new Exception(program + " exited with " + p.ExitCode);
            return output;
        }
    }

    // The 64-bit layout here against the C compiler's; the 32-bit figures the
    // header asserts against the same arithmetic (also checked at compile time).
    static void RecordsMatchTheHeader()
    {
        var c = RunProgram(answersProgram, "layout").Split('\n').Where(l => l.Length > 0)
            .ToDictionary(l => l.Split(' ')[0], l => int.Parse(l.Split(' ')[1]));
        int p = IntPtr.Size;
        Expect(c["Pdf417Params"] == Marshal.SizeOf(typeof(Pdf417Params)), "Pdf417Params size");
        Expect(c["QrParams"] == Marshal.SizeOf(typeof(QrParams)), "QrParams size");
        Expect(c["StackedParams"] == Marshal.SizeOf(typeof(StackedParams)), "StackedParams size");
        Expect(c["SymbolImage"] == Marshal.SizeOf(typeof(SymbolImage)) && c["SymbolImage"] == RecordLayout.SymbolImageSize(p),
               "SymbolImage size " + c["SymbolImage"] + " vs " + Marshal.SizeOf(typeof(SymbolImage)));
        foreach (string field in new[] { "ScaleY", "Pixels", "ExtraTopRows", "ExtraBottomRows", "ExtraWidth", "Reserved" })
        {
            string cName = "SymbolImage." + char.ToLower(field[0]) + field.Substring(1);
            Expect(c[cName] == (int)Marshal.OffsetOf(typeof(SymbolImage), field), cName + " offset");
        }
        Expect(c["SymbolImage.pixels"] == RecordLayout.PixelsOffset(p), "pixels offset arithmetic");

        string header = File.ReadAllText(headerPath);
        string thirtyTwo = header.Substring(header.IndexOf("#if UINTPTR_MAX == 0xFFFFFFFFu"));
        Func<string, int> asserted = pattern => int.Parse(Regex.Match(thirtyTwo, Regex.Escape(pattern) + @" == (\d+)").Groups[1].Value);
        Expect(asserted("sizeof(SymbolImage)") == RecordLayout.SymbolImageSize(4), "32-bit SymbolImage size");
        Expect(asserted("offsetof(SymbolImage, pixels)") == RecordLayout.PixelsOffset(4), "32-bit pixels offset");
        Expect(asserted("offsetof(SymbolImage, extraTopRows)") == RecordLayout.ExtraTopRowsOffset(4), "32-bit extraTopRows offset");
        Expect(Regex.IsMatch(header, @"sizeof\(Pdf417Params\) == " + RecordLayout.Pdf417ParamsSize + @"\b"), "header Pdf417Params size");
    }

    // One case of cases.tsv (the syntax binding_answers.c reads).
    class Case { public int Line; public string Kind, Expected; public byte[] Data; public int[] Args; }

    static byte[] CaseData(string field)
    {
        int repeat = 1;
        var m = Regex.Match(field, @"^@(\d+):");
        if (m.Success) { repeat = int.Parse(m.Groups[1].Value); field = field.Substring(m.Length); }
        var one = new List<byte>();
        for (int i = 0; i < field.Length;)
        {
            if (string.CompareOrdinal(field, i, "\\x", 0, 2) == 0) { one.Add(Convert.ToByte(field.Substring(i + 2, 2), 16)); i += 4; }
            else if (string.CompareOrdinal(field, i, "\\\\", 0, 2) == 0) { one.Add((byte)'\\'); i += 2; }
            else one.Add((byte)field[i++]);
        }
        var all = new List<byte>();
        for (int r = 0; r < repeat; ++r) all.AddRange(one);
        return all.ToArray();
    }

    static List<Case> ReadCases()
    {
        var cases = new List<Case>();
        string[] lines = File.ReadAllLines(casesPath);
        for (int i = 0; i < lines.Length; ++i)
        {
            if (lines[i].Length == 0 || lines[i].StartsWith("#")) continue;
            string[] f = lines[i].Split('\t');
            cases.Add(new Case
            {
                Line = i + 1, Kind = f[0], Data = CaseData(f[1]), Expected = f[3],
                Args = f[2].Split(' ').Select(int.Parse).ToArray(),
            });
        }
        return cases;
    }

    static object Call(Case c)
    {
        int[] a = c.Args;
        switch (c.Kind)
        {
            case "linear": return Barsize.LinearWidth(c.Data, (Symbology)a[0], a[1], a[2], a[3], (Measure)a[4]);
            case "qr": return Barsize.Qr(c.Data, a[1], (QrLevel)a[2], a[0]);
            case "pdf417": return Barsize.Pdf417(c.Data, a[0], a[1], a[2], a[3], a[4], a[5], a[6] == 1);
            default: return Barsize.StackedDataBar(c.Data, (StackedType)a[0], a[1], a[2]);
        }
    }

    static string Fnv1a(byte[] bytes)
    {
        uint h = 2166136261;
        foreach (byte b in bytes) h = unchecked((h ^ b) * 16777619);
        return h.ToString("x8");
    }

    static void AnswersEqualTheCLibrary()
    {
        List<Case> cases = ReadCases();
        string[] answers = RunProgram(answersProgram, "cases " + casesPath).Split('\n').Where(l => l.Length > 0).ToArray();
        Expect(answers.Length == cases.Count, "one answer per case");
        for (int i = 0; i < cases.Count && i < answers.Length; ++i)
        {
            Case c = cases[i];
            string[] want = answers[i].Split(' ');
            string where = "cases.tsv line " + c.Line + ": ";
            if (c.Expected != "ok")
            {
                try { Call(c); Fail(where + "not refused"); }
                catch (BarsizeException e)
                {
                    Expect(e.Code.ToString() == want[c.Kind == "linear" ? 0 : 1], where + "code " + e.Code);
                    Expect(e.Name == c.Expected, where + e.Name + " instead of " + c.Expected);
                    Expect(e.Status != null && Convert.ToInt32(e.Status) == e.Code, where + "enum value");
                    Expect(e.Message.Contains(e.Text) && e.Text.Length > 0, where + "message carries the text");
                }
                continue;
            }
            object got = Call(c);
            string have;
            if (got is int) have = got.ToString();
            else
            {
                var s = (Symbol)got;
                have = string.Join(" ", new object[] { 0, s.Width, s.Height, 0, s.RasterWidth, s.RasterHeight, s.BytesPerRow,
                    s.RasterRows, s.ScaleX, s.ScaleY, s.ExtraTopRows, s.ExtraBottomRows, s.ExtraWidth, s.Raster.Length, Fnv1a(s.Raster) });
            }
            Expect(have == answers[i], where + "\n  binding: " + have + "\n  C:       " + answers[i]);
        }
    }

    // fit_cases.tsv beside cases.tsv: the answers the C++ fit and `barsize fit` give.
    static void FitAnswersEqualTheTable()
    {
        string[] lines = File.ReadAllLines(Path.Combine(Path.GetDirectoryName(casesPath), "fit_cases.tsv"));
        int checkedCases = 0;
        for (int i = 0; i < lines.Length; ++i)
        {
            if (lines[i].Length == 0 || lines[i].StartsWith("#")) continue;
            string[] f = lines[i].Split('\t');
            string[] kind = f[0].Split(' ');
            byte[] data = CaseData(f[1]);
            Paper paper = f[2].Contains("@") ? Paper.Named(f[2].Split('@')[0], int.Parse(f[2].Split('@')[1]))
                                             : Paper.OfDots(int.Parse(f[2]));
            int target = int.Parse(f[3]);
            int[] x = f[4] == "-" ? new int[0] : f[4].Split(' ').Select(int.Parse).ToArray();
            string have;
            try
            {
                FitAnswer a;
                switch (kind[0])
                {
                    case "linear": a = Barsize.FitLinear(data, (Symbology)int.Parse(kind[1]), paper, target, x[0], x[1]); break;
                    case "qr": a = Barsize.FitQr(data, paper, target, (QrLevel)x[1], x[0]); break;
                    case "pdf417": a = Barsize.FitPdf417(data, paper, target, x[0], x[1], x[2], x[3] == 1); break;
                    default: a = Barsize.FitStackedDataBar(data, (StackedType)int.Parse(kind[1]), paper, target); break;
                }
                have = string.Join(" ", new object[] { a.Fits ? "fits" : "nofit", a.ModuleWidth, a.Columns, a.RowWidthLimit,
                                                       a.Width, a.Height, a.Spare, a.Wraps ? 1 : 0 });
            }
            catch (BarsizeException e) { have = "refused " + e.Code; }
            Expect(have == f[5], "fit_cases.tsv line " + (i + 1) + "\n  binding: " + have + "\n  table:   " + f[5]);
            ++checkedCases;
        }
        Expect(checkedCases > 0, "fit_cases.tsv has cases");
    }

    static void Every2DFamilyDecodes()
    {
        var symbols = new[]
        {
            Tuple.Create("QRCode", 4, Barsize.Qr("https://example.com/receipt/12345", 4, QrLevel.Q), "https://example.com/receipt/12345"),
            Tuple.Create("QRCodeModel1", 4, Barsize.Qr("MODEL 1", 2, QrLevel.H, 1), "MODEL 1"),
            Tuple.Create("PDF417", 2, Barsize.Pdf417("Receipt 12345, total 9.99"), "Receipt 12345, total 9.99"),
            Tuple.Create("PDF417", 2, Barsize.Pdf417("0123456789", columns: 2, truncated: true), "0123456789"),
            Tuple.Create("DataBar", 2, Barsize.StackedDataBar("0950110153000"), "0109501101530003"),
            Tuple.Create("DataBar", 3, Barsize.StackedDataBar("0950110153000", StackedType.StackedOmni, 1), "0109501101530003"),
            Tuple.Create("DataBarExpStk", 2, Barsize.StackedDataBar("(01)09501101530003(10)AB{1(21)123", StackedType.ExpandedStacked, 2, 300),
                         "010950110153000310AB\u001d21123"),
        };
        string batch = Path.GetTempFileName();
        try
        {
            var text = new StringBuilder();
            for (int i = 0; i < symbols.Length; ++i)
            {
                Symbol s = symbols[i].Item3;
                text.Append(i).Append('\t').Append(s.RasterWidth).Append('\t').Append(s.RasterRows).Append('\t')
                    .Append(symbols[i].Item2).Append("\t10\t").Append(symbols[i].Item1).Append('\t');
                for (int y = 0; y < s.RasterRows; ++y)
                    for (int x = 0; x < s.RasterWidth; ++x) text.Append(s.IsDark(x, y) ? '1' : '0');
                text.Append('\n');
            }
            File.WriteAllText(batch, text.ToString());
            string[] results = RunProgram(node, "\"" + decoderScript + "\" \"" + batch + "\"").Split('\n');
            for (int i = 0; i < symbols.Length; ++i)
            {
                string[] f = results[i].Split('\t');
                string want = BitConverter.ToString(Encoding.ASCII.GetBytes(symbols[i].Item4)).Replace("-", "").ToLowerInvariant();
                Expect(f[1] == "1" && f[3] == want, symbols[i].Item1 + " read back as " + results[i]);
                double uec = double.Parse(f[6], System.Globalization.CultureInfo.InvariantCulture);
                Expect(uec < 0 || uec == 1.0, symbols[i].Item1 + ": error correction used");
            }
        }
        finally { File.Delete(batch); }
    }

    // -12 means three things: the family decides which.
    static void RefusalsCarryTheFamilyEnum()
    {
        Func<Action, Enum> status = call =>
        {
            try { call(); } catch (BarsizeException e) { return e.Status; }
            return null;
        };
        Expect(LinearStatus.LengthUpcE.Equals(status(() => Barsize.LinearWidth("1234", Symbology.UpcE))), "UPC-E length");
        Expect(DataBarStatus.Length.Equals(status(() => Barsize.LinearWidth("1234", Symbology.DatabarOmni))), "DataBar length");
        Expect(QrStatus.TooBig.Equals(status(() => Barsize.Qr(new string('A', 3000), 4, QrLevel.H, 1))), "QR too big");
        Expect(StackedStatus.Unsupported.Equals(status(() => Barsize.StackedDataBar("0950110153000", (StackedType)75))), "stacked sub-type");
    }

    // Counts frees; copying throws if asked to.
    class CountingBlocks : BlockFunctions
    {
        internal int Freed;
        internal bool FailCopy;
        internal override byte[] Copy(IntPtr block, int size)
        {
            if (FailCopy) throw new OutOfMemoryException("copy failed");
            return base.Copy(block, size);
        }
        internal override void Free(IntPtr block) { ++Freed; base.Free(block); }
    }

    static void BlockReleasedWhenCopyingFails()
    {
        var blocks = new CountingBlocks { FailCopy = true };
        BlockFunctions real = Barsize.Blocks;
        Barsize.Blocks = blocks;
        try
        {
            try { Barsize.Qr("12345"); Fail("copy failure not reported"); }
            catch (OutOfMemoryException) { }
            Expect(blocks.Freed == 1, "freed " + blocks.Freed + " times after a failed copy");
            blocks.FailCopy = false;
            Barsize.Qr("12345");
            try { Barsize.Qr(""); } catch (BarsizeException) { }
            Expect(blocks.Freed == 2, "freed " + blocks.Freed + " times after one symbol and one refusal");
        }
        finally { Barsize.Blocks = real; }
    }

    static long ResidentKib()
    {
        return long.Parse(File.ReadAllText("/proc/self/statm").Split(' ')[1]) * 4;
    }

    static void RepeatedCallsDoNotLeak()
    {
        byte[] data = Encoding.ASCII.GetBytes(new string('7', 7000)); // version 40: 14 KiB a block
        for (int i = 0; i < 200; ++i) Barsize.Qr(data, 1, QrLevel.L);
        GC.Collect();
        GC.WaitForPendingFinalizers();
        long before = ResidentKib();
        for (int i = 0; i < 3000; ++i) Barsize.Qr(data, 1, QrLevel.L);
        GC.Collect();
        GC.WaitForPendingFinalizers();
        long grown = ResidentKib() - before;
        Expect(grown < 16 * 1024, "resident memory grew by " + grown + " KiB over 3000 calls (a leak holds 41 MiB)");
    }

    static void ArgumentsOutsideTheRecordsAreRefused()
    {
        var calls = new Action[]
        {
            () => Barsize.Qr("1", 70000),
            () => Barsize.Pdf417("1", columns: -1),
            () => Barsize.StackedDataBar("0950110153000", StackedType.Stacked, 65536),
        };
        foreach (Action call in calls)
        {
            try { call(); Fail("an argument outside 0 to 65535 was passed on"); }
            catch (ArgumentOutOfRangeException) { }
        }
        try { Barsize.Qr((byte[])null); Fail("null data passed on"); }
        catch (ArgumentNullException) { }
    }
}
