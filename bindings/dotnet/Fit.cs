// Fit to the paper: Barsize.FitLinear, FitQr, FitPdf417 and FitStackedDataBar,
// the largest symbol that fits a printable width, in the same order and with
// the same answers as `barsize fit`.
using System;
using System.Collections.Generic;

namespace BarsizeNet
{
    /// <summary>The answer of a Fit call. Fits: whether any setting fits. The
    /// setting and size are the answer's or, when nothing fits, those of the
    /// smallest width reached. Height is -1 for linear codes. Spare = printable
    /// width - Width (negative: too wide). Wraps: GS1 DataBar Expanded is fewer
    /// modules wide here than at module width 1, so it wraps into more rows.</summary>
    public sealed class FitAnswer
    {
        public bool Fits { get; internal set; }
        public int ModuleWidth { get; internal set; }
        public int Columns { get; internal set; }
        public int RowWidthLimit { get; internal set; }
        public int Width { get; internal set; }
        public int Height { get; internal set; }
        public int Printable { get; internal set; }
        public int Limit { get; internal set; }
        public int Spare { get; internal set; }
        public bool Wraps { get; internal set; }
    }

    /// <summary>The settings Fit keeps as they are: this binding's defaults (as Qr,
    /// Pdf417 and LinearWidth have them), in one place.</summary>
    public static class FitDefaults
    {
        public const int HriPosition = 0;
        public const int HriCharWidth = 0;
        public const int QrModel = Defaults.QrModel;
        public const QrLevel QrLevel = (BarsizeNet.QrLevel)Defaults.QrLevel;
        public const int Pdf417RowHeight = Defaults.Pdf417RowHeight;
        public const int Pdf417EcMode = 0;
        public const int Pdf417EcValue = Defaults.Pdf417Level;
    }

    /// <summary>A printable width: a named paper at a resolution, or dots.</summary>
    public struct Paper
    {
        public int Dots { get; private set; }

        /// <summary>"58mm" (384 dots at 203 dpi, 360 at 180) or "80mm" (576 at 203, 512 at 180).</summary>
        public static Paper Named(string paper, int dpi = 203)
        {
            if (paper == "58mm" && dpi == 203) return new Paper { Dots = 384 };
            if (paper == "58mm" && dpi == 180) return new Paper { Dots = 360 };
            if (paper == "80mm" && dpi == 203) return new Paper { Dots = 576 };
            if (paper == "80mm" && dpi == 180) return new Paper { Dots = 512 };
            throw new ArgumentException("no preset for paper " + paper + " at " + dpi + " dpi (58mm or 80mm at 203 or 180 dpi)");
        }

        public static Paper OfDots(int dots)
        {
            if (dots < 1) throw new ArgumentOutOfRangeException("dots", dots, "the printable width must be at least 1 dot");
            return new Paper { Dots = dots };
        }
    }

    public static partial class Barsize
    {
        const int Pdf417MostColumns = 30;
        const int WidestRow = 640;  // the library caps the Expanded Stacked row width limit here

        struct Setting { public int Module, Columns, RowLimit; }
        struct Measured { public bool Ok; public int Status, Width, Height; }

        delegate Measured MeasureSetting(Setting s);

        /// <summary>The largest linear symbol that fits: module width 6 down to 2
        /// (GS1 DataBar 75 to 78: 8 down to 1).</summary>
        /// <param name="target">0: none; else as close to it as possible without exceeding it.</param>
        /// <exception cref="BarsizeException">Every setting refused: LinearStatus or DataBarStatus.</exception>
        public static FitAnswer FitLinear(byte[] data, Symbology symbology, Paper paper, int target = 0,
                                          int hriPosition = FitDefaults.HriPosition, int hriCharWidth = FitDefaults.HriCharWidth)
        {
            Need(data);
            int code = (int)symbology;
            bool dataBar = code >= 75 && code <= 78;
            if (!(code >= 0 && code <= 8) && !dataBar) throw BarsizeException.For(StatusFamily.Linear, (int)LinearStatus.Symbology);
            var settings = new List<Setting>();
            for (int m = dataBar ? 8 : 6; m >= (dataBar ? 1 : 2); --m) settings.Add(new Setting { Module = m });
            return Search(settings, delegate (Setting s)
            {
                int w = NativeMethods.get1DBarCodeWidth(data, data.Length, code, s.Module, hriPosition, hriCharWidth, 0);
                return new Measured { Ok = w >= 0, Status = w < 0 ? w : 0, Width = Math.Max(w, 0), Height = -1 };
            }, paper, target, dataBar ? StatusFamily.DataBar : StatusFamily.Linear, symbology == Symbology.DatabarExpanded);
        }

        public static FitAnswer FitLinear(string data, Symbology symbology, Paper paper, int target = 0,
                                          int hriPosition = FitDefaults.HriPosition, int hriCharWidth = FitDefaults.HriCharWidth)
        {
            return FitLinear(Bytes(data), symbology, paper, target, hriPosition, hriCharWidth);
        }

        /// <summary>The largest QR Code that fits: module size 16 down to 1.</summary>
        /// <exception cref="BarsizeException">Every setting refused: a QrStatus.</exception>
        public static FitAnswer FitQr(byte[] data, Paper paper, int target = 0, QrLevel level = FitDefaults.QrLevel,
                                      int model = FitDefaults.QrModel)
        {
            Need(data);
            var settings = new List<Setting>();
            for (int m = 16; m >= 1; --m) settings.Add(new Setting { Module = m });
            return Search(settings, delegate (Setting s)
            {
                var p = new QrParams { Model = U16(model, "model"), ModuleSize = (ushort)s.Module, EcLevel = (ushort)level };
                short w, h, st;
                var image = new SymbolImage();
                int r = NativeMethods.get2DBarCodeWidth(data, data.Length, (int)Symbology.Qrcode, 0, ref p, out w, out h, out st, ref image);
                return Answer2D(r, w, h, st);
            }, paper, target, StatusFamily.Qr, false);
        }

        public static FitAnswer FitQr(string data, Paper paper, int target = 0, QrLevel level = FitDefaults.QrLevel,
                                      int model = FitDefaults.QrModel)
        {
            return FitQr(Bytes(data), paper, target, level, model);
        }

        /// <summary>The largest PDF417 symbol that fits: module width 8 down to 1; at
        /// each, automatic columns (Columns 0) first, then 30 down to 1 data columns.</summary>
        /// <exception cref="BarsizeException">Every setting refused: a Pdf417Status.</exception>
        public static FitAnswer FitPdf417(byte[] data, Paper paper, int target = 0, int rowHeight = FitDefaults.Pdf417RowHeight,
                                          int ecMode = FitDefaults.Pdf417EcMode, int ecValue = FitDefaults.Pdf417EcValue,
                                          bool truncated = false)
        {
            Need(data);
            var settings = new List<Setting>();
            for (int m = 8; m >= 1; --m)
            {
                settings.Add(new Setting { Module = m });
                for (int c = Pdf417MostColumns; c >= 1; --c) settings.Add(new Setting { Module = m, Columns = c });
            }
            return Search(settings, delegate (Setting s)
            {
                var p = new Pdf417Params
                {
                    Columns = (ushort)s.Columns, Rows = 0, ModuleWidth = (ushort)s.Module, RowHeight = U16(rowHeight, "rowHeight"),
                    EcMode = U16(ecMode, "ecMode"), EcValue = U16(ecValue, "ecValue"), Options = (ushort)(truncated ? 1 : 0),
                };
                short w, h, st;
                var image = new SymbolImage();
                int r = NativeMethods.get2DBarCodeWidth(data, data.Length, (int)Symbology.Pdf417, 0, ref p, out w, out h, out st, ref image);
                return Answer2D(r, w, h, st);
            }, paper, target, StatusFamily.Pdf417, false);
        }

        public static FitAnswer FitPdf417(string data, Paper paper, int target = 0, int rowHeight = FitDefaults.Pdf417RowHeight,
                                          int ecMode = FitDefaults.Pdf417EcMode, int ecValue = FitDefaults.Pdf417EcValue,
                                          bool truncated = false)
        {
            return FitPdf417(Bytes(data), paper, target, rowHeight, ecMode, ecValue, truncated);
        }

        /// <summary>The largest stacked GS1 DataBar that fits: module width 8 down to 1;
        /// ExpandedStacked with its rows as wide as the limit allows (at most 640 dots).</summary>
        /// <exception cref="BarsizeException">Every setting refused: a StackedStatus.</exception>
        public static FitAnswer FitStackedDataBar(byte[] data, StackedType type, Paper paper, int target = 0)
        {
            Need(data);
            bool expanded = type == StackedType.ExpandedStacked;
            int limit = LimitOf(paper, target);
            var settings = new List<Setting>();
            for (int m = 8; m >= 1; --m) settings.Add(new Setting { Module = m, RowLimit = expanded ? Math.Min(limit, WidestRow) : 0 });
            return Search(settings, delegate (Setting s)
            {
                var p = new StackedParams { ModuleWidth = (ushort)s.Module, RowWidthLimit = (ushort)s.RowLimit };
                short w, h, st;
                var image = new SymbolImage();
                int r = NativeMethods.get2DBarCodeWidth(data, data.Length, (int)Symbology.DatabarStacked2D, (int)type, ref p,
                                                       out w, out h, out st, ref image);
                return Answer2D(r, w, h, st);
            }, paper, target, StatusFamily.Stacked, expanded);
        }

        public static FitAnswer FitStackedDataBar(string data, StackedType type, Paper paper, int target = 0)
        {
            return FitStackedDataBar(Bytes(data), type, paper, target);
        }

        static Measured Answer2D(int result, short width, short height, short status)
        {
            if (result != 0) return new Measured { Status = status != 0 ? status : result };
            return new Measured { Ok = true, Width = (ushort)width, Height = (ushort)height };
        }

        static int LimitOf(Paper paper, int target)
        {
            if (paper.Dots < 1) throw new ArgumentException("no printable width: use Paper.Named or Paper.OfDots", "paper");
            if (target < 0) throw new ArgumentOutOfRangeException("target", target, "target must be 0 (none) or a width in dots");
            return target > 0 && target < paper.Dots ? target : paper.Dots;
        }

        // The first setting that fits, or the smallest width reached; every
        // setting refused: the status of the first.
        static FitAnswer Search(List<Setting> settings, MeasureSetting measure, Paper paper, int target, StatusFamily family, bool wrapsCheck)
        {
            int limit = LimitOf(paper, target);
            bool found = false, fits = false;
            int firstStatus = 0, width = 0, height = 0;
            Setting best = new Setting();
            for (int i = 0; i < settings.Count && !fits; ++i)
            {
                Measured s = measure(settings[i]);
                if (i == 0) firstStatus = s.Status;
                if (!s.Ok) continue;
                fits = s.Width <= limit;
                if (fits || !found || s.Width < width)
                {
                    best = settings[i];
                    width = s.Width;
                    height = s.Height;
                }
                found = true;
            }
            if (!found) throw BarsizeException.For(family, firstStatus);
            bool wraps = false;
            if (wrapsCheck && best.Module > 1)
            {
                Measured one = measure(new Setting { Module = 1, RowLimit = best.RowLimit });
                wraps = one.Ok && width / best.Module < one.Width;
            }
            return new FitAnswer
            {
                Fits = fits, ModuleWidth = best.Module, Columns = best.Columns, RowWidthLimit = best.RowLimit,
                Width = width, Height = height, Printable = paper.Dots, Limit = limit, Spare = paper.Dots - width, Wraps = wraps,
            };
        }
    }
}
