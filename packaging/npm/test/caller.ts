// A TypeScript user's calls, type-checked against the packed declarations.
// Each @ts-expect-error line must be an error: the declarations are exact.
import {
  BarsizeError, Measure, QrStatus, StackedType, Symbology, databar, fitDatabar, fitLinear, fitPdf417, fitQr,
  pdf417, printableDots, qr, width, type Fit, type Symbol, type QrOptions,
} from 'barsize';

const options: QrOptions = { moduleSize: 4, ecLevel: 'M', model: 2 };
const symbol: Symbol = qr('https://example.com/receipt/12345', options);
const size: [number, number] = [symbol.width, symbol.height];
const raster: Uint8Array = symbol.raster;
const dark: boolean = symbol.isDark(0, 0);
const dots: number = width('{BHello', Symbology.CODE128, { moduleWidth: 2, hriPosition: 2, measure: Measure.BARS });
const stacked: Symbol = databar('0950110153000', { subtype: StackedType.STACKED_OMNI });
const table: Symbol = pdf417(new Uint8Array([1, 2, 3]), { columns: 3, truncated: true });
try {
  qr('x'.repeat(8000));
} catch (e) {
  if (e instanceof BarsizeError) {
    const name: string = e.name;
    const known: boolean = e.code === QrStatus.TOO_BIG && e.family === 'QrStatus';
    console.log(name, known, e.text);
  }
}
console.log(size, raster.length, dark, dots, stacked.height, table.width);

const fit: Fit = fitQr('https://example.com/receipt/12345', { paper: '80mm', dpi: 180, ecLevel: 'Q' });
const fitHeight: number | null = fitLinear('{BHello', Symbology.CODE128, { dots: 384, hriPosition: 2 }).height;
const fitColumns: number = fitPdf417('Receipt 12345', { target: 300, truncated: true }).columns;
const wraps: boolean = fitDatabar('(01)09501101530003', { subtype: StackedType.EXPANDED_STACKED }).wraps;
console.log(fit.fits, fit.moduleWidth, fit.spare, fitHeight, fitColumns, wraps, printableDots('58mm', 180));

// @ts-expect-error: a fit's height may be null (linear codes)
const height: number = fit.height;
// @ts-expect-error: fit chooses the module size itself
fitQr('x', { moduleSize: 4 });

// @ts-expect-error: an option qr does not have
qr('x', { size: 4 });
// @ts-expect-error: a symbology is a number from Symbology
width('x', 'code128');
// @ts-expect-error: ecLevel is a letter or a code
qr('x', { ecLevel: 'Z' });
// @ts-expect-error: a Symbol's fields are read-only
symbol.width = 3;
