// The C interface as declared in include/barsize.h: the records, the nine
// exports and the block functions, for callers who want the raw calls.
using System;
using System.Runtime.InteropServices;

namespace BarsizeNet
{
    /// <summary>PDF417 parameters (14 bytes).</summary>
    [StructLayout(LayoutKind.Sequential, Size = RecordLayout.Pdf417ParamsSize)]
    public struct Pdf417Params
    {
        public ushort Columns, Rows, ModuleWidth, RowHeight, EcMode, EcValue, Options;
    }

    /// <summary>QR Code parameters (6 bytes).</summary>
    [StructLayout(LayoutKind.Sequential, Size = RecordLayout.QrParamsSize)]
    public struct QrParams
    {
        public ushort Model, ModuleSize, EcLevel;
    }

    /// <summary>Stacked GS1 DataBar parameters (4 bytes).</summary>
    [StructLayout(LayoutKind.Sequential, Size = RecordLayout.StackedParamsSize)]
    public struct StackedParams
    {
        public ushort ModuleWidth, RowWidthLimit;
    }

    /// <summary>The raster description a 2D call fills: 24 bytes in a 32-bit
    /// process, 32 in a 64-bit one (Pixels is a native pointer).</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct SymbolImage
    {
        public ushort Width, Height, BytesPerRow, RowCount, ScaleX, ScaleY;
        /// <summary>Out: the library's raster. In, for get2DBarCodeWidth: zero or
        /// the address of an IntPtr that receives the caller-owned block.</summary>
        public IntPtr Pixels;
        public ushort ExtraTopRows, ExtraBottomRows, ExtraWidth, Reserved;
    }

    /// <summary>Where the C compiler puts the records' fields, from the pointer size.</summary>
    public static class RecordLayout
    {
        public const int Pdf417ParamsSize = 7 * 2, QrParamsSize = 3 * 2, StackedParamsSize = 2 * 2;
        const int Before = 6 * 2, After = 4 * 2; // the 16-bit fields around Pixels

        public static int PixelsOffset(int pointerSize) { return Align(Before, pointerSize); }
        public static int ExtraTopRowsOffset(int pointerSize) { return PixelsOffset(pointerSize) + pointerSize; }
        public static int SymbolImageSize(int pointerSize) { return Align(ExtraTopRowsOffset(pointerSize) + After, pointerSize); }
        static int Align(int offset, int to) { return (offset + to - 1) / to * to; }

        // The same sums for a 32-bit process, worked out by the compiler: a
        // constant outside 0 to 255 is not a byte, so each pair fails to
        // compile unless the sum is exactly the header's figure.
        const int Pixels32 = (Before + 3) / 4 * 4;
        const int Size32 = (Pixels32 + 4 + After + 3) / 4 * 4;
        const byte Pixels32Low = Pixels32 - 12, Pixels32High = 12 - Pixels32;
        const byte Size32Low = Size32 - 24, Size32High = 24 - Size32;
        const byte Pdf417Low = Pdf417ParamsSize - 14, Pdf417High = 14 - Pdf417ParamsSize;
        const byte QrLow = QrParamsSize - 6, QrHigh = 6 - QrParamsSize;
        const byte StackedLow = StackedParamsSize - 4, StackedHigh = 4 - StackedParamsSize;

        /// <summary>Throws if this runtime lays a record out otherwise.</summary>
        public static void Check()
        {
            int p = IntPtr.Size;
            if (Marshal.SizeOf(typeof(Pdf417Params)) != Pdf417ParamsSize ||
                Marshal.SizeOf(typeof(QrParams)) != QrParamsSize ||
                Marshal.SizeOf(typeof(StackedParams)) != StackedParamsSize ||
                Marshal.SizeOf(typeof(SymbolImage)) != SymbolImageSize(p) ||
                (int)Marshal.OffsetOf(typeof(SymbolImage), "Pixels") != PixelsOffset(p) ||
                (int)Marshal.OffsetOf(typeof(SymbolImage), "ExtraTopRows") != ExtraTopRowsOffset(p))
                throw new PlatformNotSupportedException("barsize: this runtime lays out the records unlike the C library");
        }
    }

    /// <summary>The exports of barsize.dll (libbarsize.so elsewhere).</summary>
    public static class NativeMethods
    {
        public const string Library = "barsize";
        const CallingConvention Std = CallingConvention.StdCall;

        [DllImport(Library, CallingConvention = Std, ExactSpelling = true)]
        public static extern int getBarCodeWidth(byte[] data, int length, int symbology, int moduleWidth, int hriPosition, int hriCharWidth, int measure);
        [DllImport(Library, CallingConvention = Std, ExactSpelling = true)]
        public static extern int get1DBarCodeWidth(byte[] data, int length, int symbology, int moduleWidth, int hriPosition, int hriCharWidth, int measure);

        [DllImport(Library, CallingConvention = Std, ExactSpelling = true)]
        public static extern int getBarCodeWidth2D(byte[] data, int length, int symbology, int subtype, ref Pdf417Params p, out short width, out short height, out short status, ref SymbolImage image);
        [DllImport(Library, CallingConvention = Std, ExactSpelling = true)]
        public static extern int getBarCodeWidth2D(byte[] data, int length, int symbology, int subtype, ref QrParams p, out short width, out short height, out short status, ref SymbolImage image);
        [DllImport(Library, CallingConvention = Std, ExactSpelling = true)]
        public static extern int getBarCodeWidth2D(byte[] data, int length, int symbology, int subtype, ref StackedParams p, out short width, out short height, out short status, ref SymbolImage image);

        [DllImport(Library, CallingConvention = Std, ExactSpelling = true)]
        public static extern int get2DBarCodeWidth(byte[] data, int length, int symbology, int subtype, ref Pdf417Params p, out short width, out short height, out short status, ref SymbolImage image);
        [DllImport(Library, CallingConvention = Std, ExactSpelling = true)]
        public static extern int get2DBarCodeWidth(byte[] data, int length, int symbology, int subtype, ref QrParams p, out short width, out short height, out short status, ref SymbolImage image);
        [DllImport(Library, CallingConvention = Std, ExactSpelling = true)]
        public static extern int get2DBarCodeWidth(byte[] data, int length, int symbology, int subtype, ref StackedParams p, out short width, out short height, out short status, ref SymbolImage image);

        [DllImport(Library, CallingConvention = Std, ExactSpelling = true)]
        public static extern int getPDF417Width(byte[] data, int length, int columns, int rows, int moduleWidth, int rowHeight, int ecMode, int ecValue, int options);
        [DllImport(Library, CallingConvention = Std, ExactSpelling = true)]
        public static extern int getPDF417Height(byte[] data, int length, int columns, int rows, int moduleWidth, int rowHeight, int ecMode, int ecValue, int options);
        [DllImport(Library, CallingConvention = Std, ExactSpelling = true)]
        public static extern int getQRCodeWidth(byte[] data, int length, int model, int moduleSize, int ecLevel);
        [DllImport(Library, CallingConvention = Std, ExactSpelling = true)]
        public static extern int getGS1Width(byte[] data, int length, int subtype, int moduleWidth, int rowWidthLimit);
        [DllImport(Library, CallingConvention = Std, ExactSpelling = true)]
        public static extern int getGS1Height(byte[] data, int length, int subtype, int moduleWidth, int rowWidthLimit);

        // Not on Windows, where the block is an HGLOBAL (see Kernel32).
        [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
        public static extern IntPtr barsizeBlockBytes(IntPtr block);
        [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
        public static extern UIntPtr barsizeBlockSize(IntPtr block);
        [DllImport(Library, CallingConvention = CallingConvention.Cdecl, ExactSpelling = true)]
        public static extern void barsizeBlockFree(IntPtr block);
    }

    static class Kernel32
    {
        [DllImport("kernel32.dll", SetLastError = true)]
        internal static extern IntPtr GlobalLock(IntPtr handle);
        [DllImport("kernel32.dll", SetLastError = true)]
        internal static extern UIntPtr GlobalSize(IntPtr handle);
        [DllImport("kernel32.dll", SetLastError = true)]
        [return: MarshalAs(UnmanagedType.Bool)]
        internal static extern bool GlobalUnlock(IntPtr handle);
        [DllImport("kernel32.dll", SetLastError = true)]
        internal static extern IntPtr GlobalFree(IntPtr handle);
    }
}
