// The managed API: Barsize.LinearWidth, Qr, Pdf417 and StackedDataBar.
using System;
using System.Runtime.InteropServices;
using System.Text;

namespace BarsizeNet
{
    /// <summary>What LinearWidth measures.</summary>
    public enum Measure { Larger = 0, Bars = 1, Text = 2 }

    /// <summary>QR Code error correction level.</summary>
    public enum QrLevel { L = 0, M = 1, Q = 2, H = 3 }

    /// <summary>A refused call: the status with its name and meaning from barsize.h.</summary>
    public class BarsizeException : Exception
    {
        /// <summary>The status number the library returned.</summary>
        public int Code { get; private set; }
        /// <summary>The kind of call, which fixes what the number means.</summary>
        public StatusFamily Family { get; private set; }
        /// <summary>The family's enum value (LinearStatus, DataBarStatus, Pdf417Status,
        /// QrStatus or StackedStatus), or null for a number the header does not name.</summary>
        public Enum Status { get; private set; }
        /// <summary>The header's name, e.g. BARSIZE_E_QR_TOO_BIG.</summary>
        public string Name { get; private set; }
        /// <summary>What the status means.</summary>
        public string Text { get; private set; }

        internal BarsizeException(StatusFamily family, int code, StatusTable.Entry? entry)
            : base(entry.HasValue ? entry.Value.Name + " (" + code + "): " + entry.Value.Text
                                  : "status " + code + " is not in barsize.h")
        {
            Code = code;
            Family = family;
            Status = entry.HasValue ? entry.Value.Status : null;
            Name = entry.HasValue ? entry.Value.Name : "unknown";
            Text = entry.HasValue ? entry.Value.Text : Message;
        }

        internal static BarsizeException For(StatusFamily family, int code)
        {
            foreach (StatusTable.Entry e in StatusTable.Families[(int)family])
                if (Convert.ToInt32(e.Status) == code) return new BarsizeException(family, code, e);
            return new BarsizeException(family, code, null);
        }
    }

    /// <summary>A 2D symbol: its printed size in dots and its one-bit raster.</summary>
    /// <remarks>Raster holds RasterRows rows of BytesPerRow bytes; bit 7 of a
    /// row's first byte is its leftmost pixel, 1 = dark. A raster pixel prints
    /// as ScaleX x ScaleY dots (for QR Code a pixel is a module). Width and
    /// Height also count ExtraWidth dots across and ExtraTopRows and
    /// ExtraBottomRows dot rows above and below the raster.</remarks>
    public sealed class Symbol
    {
        public int Width { get; internal set; }
        public int Height { get; internal set; }
        public int RasterWidth { get; internal set; }
        public int RasterHeight { get; internal set; }
        public int RasterRows { get; internal set; }
        public int BytesPerRow { get; internal set; }
        public int ScaleX { get; internal set; }
        public int ScaleY { get; internal set; }
        public int ExtraTopRows { get; internal set; }
        public int ExtraBottomRows { get; internal set; }
        public int ExtraWidth { get; internal set; }
        public byte[] Raster { get; internal set; }

        public bool IsDark(int x, int y)
        {
            if (x < 0 || x >= RasterWidth || y < 0 || y >= RasterRows)
                throw new ArgumentOutOfRangeException("x", "pixel (" + x + ", " + y + ") is outside the raster");
            return ((Raster[y * BytesPerRow + x / 8] >> (7 - x % 8)) & 1) != 0;
        }
    }

    /// <summary>Reaches and releases the caller-owned raster block.</summary>
    class BlockFunctions
    {
        static readonly bool OnWindows = Environment.OSVersion.Platform == PlatformID.Win32NT;

        /// <summary>The first size bytes; refuses a block smaller than that.</summary>
        internal virtual byte[] Copy(IntPtr block, int size)
        {
            var bytes = new byte[size];
            if (size == 0) return bytes;
            if (OnWindows)
            {
                if (Kernel32.GlobalSize(block).ToUInt64() < (ulong)size)
                    throw new InvalidOperationException("the raster block is smaller than the raster");
                IntPtr at = Kernel32.GlobalLock(block);
                if (at == IntPtr.Zero) throw new OutOfMemoryException("GlobalLock failed on the raster block");
                try { Marshal.Copy(at, bytes, 0, size); }
                finally { Kernel32.GlobalUnlock(block); }
                return bytes;
            }
            if (NativeMethods.barsizeBlockSize(block).ToUInt64() < (ulong)size)
                throw new InvalidOperationException("the raster block is smaller than the raster");
            Marshal.Copy(NativeMethods.barsizeBlockBytes(block), bytes, 0, size);
            return bytes;
        }

        internal virtual void Free(IntPtr block)
        {
            if (OnWindows) Kernel32.GlobalFree(block);
            else NativeMethods.barsizeBlockFree(block);
        }
    }

    /// <summary>How large a barcode prints, in printer dots, and for 2D symbols
    /// the raster. Every call takes the library's lock, so any thread may call.
    /// Strings are passed as UTF-8; pass bytes for anything else.</summary>
    public static partial class Barsize
    {
        internal static BlockFunctions Blocks = new BlockFunctions();

        static Barsize() { RecordLayout.Check(); }

        /// <summary>Width in dots of a linear symbol (codes 0 to 8, 75 to 78). Parameters
        /// left out take Defaults (module width: LinearModule, or DatabarModule for
        /// the DataBar codes), as the command-line tool, Python and the page do.</summary>
        /// <exception cref="BarsizeException">Status a LinearStatus, or for the DataBar codes a DataBarStatus.</exception>
        public static int LinearWidth(byte[] data, Symbology symbology, int? moduleWidth = null,
                                      int hriPosition = 0, int hriCharWidth = 0, Measure measure = Measure.Larger)
        {
            Need(data);
            int code = (int)symbology;
            bool dataBar = code >= 75 && code <= 78;
            int module = moduleWidth ?? (dataBar ? Defaults.DatabarModule : Defaults.LinearModule);
            int result = NativeMethods.get1DBarCodeWidth(data, data.Length, code, module,
                                                         hriPosition, hriCharWidth, (int)measure);
            if (result >= 0) return result;
            throw BarsizeException.For(code >= 75 && code <= 78 ? StatusFamily.DataBar : StatusFamily.Linear, result);
        }

        public static int LinearWidth(string data, Symbology symbology, int? moduleWidth = null,
                                      int hriPosition = 0, int hriCharWidth = 0, Measure measure = Measure.Larger)
        {
            return LinearWidth(Bytes(data), symbology, moduleWidth, hriPosition, hriCharWidth, measure);
        }

        /// <summary>A QR Code: model 1 or 2, 1 to 16 dots per module.</summary>
        /// <exception cref="BarsizeException">Status a QrStatus.</exception>
        public static Symbol Qr(byte[] data, int moduleSize = Defaults.QrModule,
                               QrLevel level = (QrLevel)Defaults.QrLevel, int model = Defaults.QrModel)
        {
            Need(data);
            var p = new QrParams { Model = U16(model, "model"), ModuleSize = U16(moduleSize, "moduleSize"),
                                   EcLevel = U16((int)level, "level") };
            return Encode(StatusFamily.Qr, delegate (IntPtr slot, out short w, out short h, out short s, out SymbolImage image)
            {
                image = new SymbolImage { Pixels = slot };
                return NativeMethods.get2DBarCodeWidth(data, data.Length, (int)Symbology.Qrcode, 0, ref p, out w, out h, out s, ref image);
            });
        }

        public static Symbol Qr(string data, int moduleSize = Defaults.QrModule,
                               QrLevel level = (QrLevel)Defaults.QrLevel, int model = Defaults.QrModel)
        {
            return Qr(Bytes(data), moduleSize, level, model);
        }

        /// <summary>A PDF417 symbol: columns and rows 0 for automatic, rowHeight in
        /// module widths, error correction by level (ecMode 0) or ratio (ecMode 1).</summary>
        /// <exception cref="BarsizeException">Status a Pdf417Status.</exception>
        public static Symbol Pdf417(byte[] data, int columns = 0, int rows = 0, int moduleWidth = Defaults.Pdf417Module,
                                    int rowHeight = Defaults.Pdf417RowHeight, int ecMode = 0,
                                    int ecValue = Defaults.Pdf417Level, bool truncated = false)
        {
            Need(data);
            var p = new Pdf417Params
            {
                Columns = U16(columns, "columns"), Rows = U16(rows, "rows"), ModuleWidth = U16(moduleWidth, "moduleWidth"),
                RowHeight = U16(rowHeight, "rowHeight"), EcMode = U16(ecMode, "ecMode"), EcValue = U16(ecValue, "ecValue"),
                Options = (ushort)(truncated ? 1 : 0),
            };
            return Encode(StatusFamily.Pdf417, delegate (IntPtr slot, out short w, out short h, out short s, out SymbolImage image)
            {
                image = new SymbolImage { Pixels = slot };
                return NativeMethods.get2DBarCodeWidth(data, data.Length, (int)Symbology.Pdf417, 0, ref p, out w, out h, out s, ref image);
            });
        }

        public static Symbol Pdf417(string data, int columns = 0, int rows = 0, int moduleWidth = Defaults.Pdf417Module,
                                    int rowHeight = Defaults.Pdf417RowHeight, int ecMode = 0,
                                    int ecValue = Defaults.Pdf417Level, bool truncated = false)
        {
            return Pdf417(Bytes(data), columns, rows, moduleWidth, rowHeight, ecMode, ecValue, truncated);
        }

        /// <summary>A stacked GS1 DataBar: Stacked or StackedOmni (13 digits), or
        /// ExpandedStacked (an element string; rows at most rowWidthLimit dots, 0 = 141).</summary>
        /// <exception cref="BarsizeException">Status a StackedStatus.</exception>
        public static Symbol StackedDataBar(byte[] data, StackedType type = StackedType.Stacked,
                                            int moduleWidth = Defaults.DatabarModule,
                                            int rowWidthLimit = 0)
        {
            Need(data);
            var p = new StackedParams { ModuleWidth = U16(moduleWidth, "moduleWidth"),
                                        RowWidthLimit = U16(rowWidthLimit, "rowWidthLimit") };
            return Encode(StatusFamily.Stacked, delegate (IntPtr slot, out short w, out short h, out short s, out SymbolImage image)
            {
                image = new SymbolImage { Pixels = slot };
                return NativeMethods.get2DBarCodeWidth(data, data.Length, (int)Symbology.DatabarStacked2D, (int)type, ref p,
                                                       out w, out h, out s, ref image);
            });
        }

        public static Symbol StackedDataBar(string data, StackedType type = StackedType.Stacked,
                                            int moduleWidth = Defaults.DatabarModule,
                                            int rowWidthLimit = 0)
        {
            return StackedDataBar(Bytes(data), type, moduleWidth, rowWidthLimit);
        }

        delegate int Call2D(IntPtr slot, out short width, out short height, out short status, out SymbolImage image);

        // Runs a get2DBarCodeWidth call whose image asks for a caller-owned copy
        // of the raster, copies it out and always releases the block. The
        // handle variable lives in unmanaged memory so it cannot move.
        static Symbol Encode(StatusFamily family, Call2D call)
        {
            IntPtr slot = Marshal.AllocHGlobal(IntPtr.Size);
            try
            {
                Marshal.WriteIntPtr(slot, IntPtr.Zero);
                short width, height, status;
                SymbolImage image;
                int result = call(slot, out width, out height, out status, out image);
                IntPtr block = Marshal.ReadIntPtr(slot);
                try
                {
                    if (result > 0)
                        throw new OutOfMemoryException("the raster block could not be allocated (system error " + result + ")");
                    if (result < 0 || status != 0) throw BarsizeException.For(family, status != 0 ? status : result);
                    return new Symbol
                    {
                        Width = (ushort)width, Height = (ushort)height,
                        RasterWidth = image.Width, RasterHeight = image.Height, RasterRows = image.RowCount,
                        BytesPerRow = image.BytesPerRow, ScaleX = image.ScaleX, ScaleY = image.ScaleY,
                        ExtraTopRows = image.ExtraTopRows, ExtraBottomRows = image.ExtraBottomRows,
                        ExtraWidth = image.ExtraWidth,
                        Raster = block == IntPtr.Zero ? new byte[0] : Blocks.Copy(block, image.BytesPerRow * image.RowCount),
                    };
                }
                finally
                {
                    if (block != IntPtr.Zero) Blocks.Free(block);
                }
            }
            finally
            {
                Marshal.FreeHGlobal(slot);
            }
        }

        static void Need(byte[] data)
        {
            if (data == null) throw new ArgumentNullException("data");
        }

        static byte[] Bytes(string data)
        {
            if (data == null) throw new ArgumentNullException("data");
            return Encoding.UTF8.GetBytes(data);
        }

        static ushort U16(int value, string name)
        {
            if (value < 0 || value > ushort.MaxValue)
                throw new ArgumentOutOfRangeException(name, value, name + " must be 0 to 65535");
            return (ushort)value;
        }
    }
}
