// A QR Code's size and picture, a Code 128 width and a refusal, through the binding.
using System;
using BarsizeNet;

static class Sample
{
    static int Main()
    {
        Symbol qr = Barsize.Qr("https://example.com/receipt/12345", moduleSize: 4, level: QrLevel.M);
        Console.WriteLine("QR Code: {0} x {1} dots, {2} modules, {3} raster bytes", qr.Width, qr.Height, qr.RasterWidth, qr.Raster.Length);
        for (int y = 0; y < qr.RasterRows; y += 2)
        {
            var line = new System.Text.StringBuilder();
            for (int x = 0; x < qr.RasterWidth; ++x) line.Append(qr.IsDark(x, y) ? '#' : ' ');
            Console.WriteLine(line);
        }
        Console.WriteLine("Code 128: {0} dots", Barsize.LinearWidth("{BHello", Symbology.Code128, moduleWidth: 2, hriPosition: 2));
        try
        {
            Barsize.LinearWidth("12345", Symbology.Ean13);
        }
        catch (BarsizeException e)
        {
            Console.WriteLine("EAN-13 refused: {0} ({1})", e.Name, e.Text);
            return 0;
        }
        return 1;
    }
}
