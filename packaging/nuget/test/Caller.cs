// A user's program against the packaged BarsizeNet.dll: every call of the
// bindings' case table, each compared with the C library's answer, and the
// assembly's version and framework checked.
//   Caller.exe CASES ANSWERS VERSION FRAMEWORK
// ANSWERS: what `binding_answers cases CASES` printed; FRAMEWORK: the
// TargetFramework the assembly must name (.NETFramework,Version=v4.8 or
// .NETStandard,Version=v2.0).
using System;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Versioning;
using System.Text;
using BarsizeNet;

static class Caller
{
    static int failures;

    static void Check(bool ok, string what)
    {
        if (ok) return;
        failures++;
        Console.WriteLine("FAIL " + what);
    }

    // Case data: \xNN is a byte, \\ a backslash, @N:TEXT is TEXT N times.
    static byte[] Data(string field)
    {
        int repeat = 1;
        if (field.StartsWith("@"))
        {
            int colon = field.IndexOf(':');
            repeat = int.Parse(field.Substring(1, colon - 1));
            field = field.Substring(colon + 1);
        }
        var one = new MemoryStream();
        for (int i = 0; i < field.Length; ++i)
        {
            if (field[i] == '\\' && i + 1 < field.Length && field[i + 1] == 'x')
            {
                one.WriteByte(Convert.ToByte(field.Substring(i + 2, 2), 16));
                i += 3;
            }
            else if (field[i] == '\\' && i + 1 < field.Length && field[i + 1] == '\\')
            {
                one.WriteByte((byte)'\\');
                i += 1;
            }
            else one.WriteByte((byte)field[i]);
        }
        var all = new MemoryStream();
        for (int r = 0; r < repeat; ++r) one.WriteTo(all);
        return all.ToArray();
    }

    static string Fnv1a(byte[] bytes)
    {
        uint h = 2166136261;
        foreach (byte b in bytes) h = unchecked((h ^ b) * 16777619);
        return h.ToString("x8");
    }

    // The binding's answer in binding_answers' words.
    static string Answer(string kind, byte[] data, int[] a)
    {
        if (kind == "linear")
            return Barsize.LinearWidth(data, (Symbology)a[0], a[1], a[2], a[3], (Measure)a[4]).ToString();
        Symbol s;
        if (kind == "qr") s = Barsize.Qr(data, a[1], (QrLevel)a[2], a[0]);
        else if (kind == "pdf417") s = Barsize.Pdf417(data, a[0], a[1], a[2], a[3], a[4], a[5], a[6] == 1);
        else s = Barsize.StackedDataBar(data, (StackedType)a[0], a[1], a[2]);
        return string.Join(" ", new object[] { 0, s.Width, s.Height, 0, s.RasterWidth, s.RasterHeight, s.BytesPerRow,
            s.RasterRows, s.ScaleX, s.ScaleY, s.ExtraTopRows, s.ExtraBottomRows, s.ExtraWidth, s.Raster.Length,
            Fnv1a(s.Raster) });
    }

    static int Main(string[] args)
    {
        string[] cases = File.ReadAllLines(args[0]).Where(l => l.Length > 0 && !l.StartsWith("#")).ToArray();
        string[] answers = File.ReadAllLines(args[1]);
        string version = args[2], framework = args[3];

        Assembly binding = typeof(Barsize).Assembly;
        var informational = (AssemblyInformationalVersionAttribute)Attribute.GetCustomAttribute(
            binding, typeof(AssemblyInformationalVersionAttribute));
        Check(informational != null && informational.InformationalVersion == version,
              "BarsizeNet's informational version is not " + version);
        Check(binding.GetName().Version.ToString().StartsWith(version.Split('-')[0]),
              "BarsizeNet's assembly version " + binding.GetName().Version + " is not " + version);
        var target = (TargetFrameworkAttribute)Attribute.GetCustomAttribute(binding, typeof(TargetFrameworkAttribute));
        Check(target != null && target.FrameworkName == framework, "BarsizeNet does not target " + framework);
        string references = string.Join(", ", binding.GetReferencedAssemblies().Select(r => r.Name));
        Check(references == (framework.StartsWith(".NETStandard") ? "netstandard" : "mscorlib"),
              "BarsizeNet references " + references);

        Check(cases.Length == answers.Length, cases.Length + " cases but " + answers.Length + " answers");
        for (int i = 0; i < cases.Length && i < answers.Length; ++i)
        {
            string[] f = cases[i].Split('\t');
            int[] a = f[2].Split(' ').Select(int.Parse).ToArray();
            string[] c = answers[i].Split(' ');
            try
            {
                string got = Answer(f[0], Data(f[1]), a);
                Check(f[3] == "ok" && got == answers[i], f[0] + " " + f[1] + ": binding " + got + ", C " + answers[i]);
            }
            catch (BarsizeException e)
            {
                string code = f[0] == "linear" ? c[0] : c[1];
                Check(e.Name == f[3] && e.Code.ToString() == code,
                      f[0] + " " + f[1] + ": refused " + e.Name + " " + e.Code + ", C " + answers[i] + " " + f[3]);
            }
        }
        Symbol qr = Barsize.Qr("https://example.com/receipt/12345", moduleSize: 4);
        Console.WriteLine("BarsizeNet {0} ({1}, references {2}): {3} calls; a QR Code of the receipt URL prints {4} x {5} dots",
                          informational == null ? "?" : informational.InformationalVersion, framework, references,
                          cases.Length, qr.Width, qr.Height);
        return failures == 0 ? 0 : 1;
    }
}
