// The page: reads the controls, asks the library, shows the answer.
/* global createBarsizeModule, BarsizeApi, BarsizeDefaults, BarsizeLimits, StatusText, DataInput, SymbolPicture, ReceiptView, CallSnippets */
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const body = document.body;

  // Printable width in dots of the usual paper widths.
  const PAPER_DOTS = { 203: { 58: 384, 80: 576 }, 180: { 58: 360, 80: 512 } };

  const EXAMPLES = {
    '2d:49:0': 'https://example.com/receipt/12345',
    '2d:48:0': 'Receipt 12345, total 12.50 EUR',
    '2d:51:72': '0950110153000',
    '2d:51:73': '0950110153000',
    '2d:51:76': '(01)09501101530003(10)AB-123',
    'lin:8': 'Receipt 0042',
    'lin:0': '01234567890',
    'lin:1': '01234500005',
    'lin:2': '590123412345',
    'lin:3': '9638507',
    'lin:4': 'CODE-39 $12',
    'lin:5': '12345678',
    'lin:6': 'A12345B',
    'lin:7': 'Code 93',
    'lin:75': '0950110153000',
    'lin:76': '0950110153000',
    'lin:77': '0950110153000',
    'lin:78': '(01)09501101530003(10)AB-123',
  };

  // Module width range, default and family of each choice.
  function describe(choice) {
    const [kind, a, b] = choice.split(':');
    const symbology = Number(a);
    const subtype = Number(b || 0);
    const L = BarsizeLimits;
    if (kind === 'lin' && symbology <= 8) {
      return { choice, symbology, subtype: 0, family: 'linear', modules: [L.MIN_LINEAR_MODULE_DOTS, L.MAX_LINEAR_MODULE_DOTS] };
    }
    if (kind === 'lin') return { choice, symbology, subtype: 0, family: 'databar', modules: [1, L.MAX_MODULE_DOTS] };
    if (symbology === 49) return { choice, symbology, subtype, family: 'qr', modules: [1, L.QR_MAX_MODULE_DOTS] };
    if (symbology === 48) return { choice, symbology, subtype, family: 'pdf417', modules: [1, L.MAX_MODULE_DOTS] };
    return { choice, symbology, subtype, family: subtype === 76 ? 'stacked' : 'databar', modules: [1, L.MAX_MODULE_DOTS] };
  }

  let api = null;
  let current = null;  // { picture, call, dpi } of the last symbol shown
  let renders = 0;
  let lastChoice = $('symbology').value;

  // The module width a symbology starts from: the same defaults as the tool
  // and the bindings (defaults.js, generated from barsize.h).
  function defaultModule(sym) {
    if (sym.family === 'linear') return BarsizeDefaults.LINEAR_MODULE;
    if (sym.family === 'qr') return BarsizeDefaults.QR_MODULE;
    if (sym.family === 'pdf417') return BarsizeDefaults.PDF417_MODULE;
    return BarsizeDefaults.DATABAR_MODULE;
  }

  // The fields' ranges and their labels: the library's limits (limits.js,
  // generated from src/common/limits.h).
  function setLimits() {
    const L = BarsizeLimits;
    const range = (id, low, high) => { $(id).min = low; $(id).max = high; };
    range('hriDots', L.MIN_HRI_CELL_DOTS, L.MAX_HRI_CELL_DOTS);
    $('hriDotsLabel').textContent = 'Character width (' + L.MIN_HRI_CELL_DOTS + '–' + L.MAX_HRI_CELL_DOTS + ' dots)';
    range('pdfColumns', 0, L.PDF417_MAX_DATA_COLUMNS);
    range('pdfRows', 0, L.PDF417_MAX_ROWS);
    range('pdfRowHeight', 1, L.MAX_MODULE_DOTS);
    range('dbRowWidth', 0, L.PAGE_WIDTH_DOTS);
  }

  // The controls' starting values, the same as every other surface's.
  function setDefaults() {
    $('module').value = defaultModule(describe($('symbology').value));
    $('qrModel').value = BarsizeDefaults.QR_MODEL;
    $('qrLevel').value = BarsizeDefaults.QR_LEVEL;
    $('pdfRowHeight').value = BarsizeDefaults.PDF417_ROW_HEIGHT;
    $('pdfEcMode').value = 0;
    $('pdfEcValue').value = BarsizeDefaults.PDF417_LEVEL;
  }

  const mm = (dots, dpi) => (dots * 25.4 / dpi).toFixed(1) + ' mm';

  // An integer field within [low, high], or throws a message for the page.
  function intField(id, low, high, name) {
    const text = $(id).value.trim();
    if (!/^-?\d+$/.test(text)) throw new PageRefusal(name + ' must be a whole number');
    const v = Number(text);
    if (v < low || v > high) throw new PageRefusal(name + ' must be ' + low + ' to ' + high);
    return v;
  }

  class PageRefusal extends Error {}

  function printableDots(dpi) {
    const paper = $('paper').value;
    if (paper === 'custom') return intField('printableDots', 8, 4000, 'printable width');
    return PAPER_DOTS[dpi][paper];
  }

  // The bytes the library gets, and the text shown about them. Code 128
  // plain text and GS1 element strings become Code 128 data as the
  // command-line tool makes it (--text, --gs1).
  function dataBytes(sym) {
    const text = $('data').value;
    let bytes;
    let hint = '';
    if ($('formRaw').checked) {
      const r = DataInput.rawBytes(text);
      if (r.error) throw new PageRefusal(r.error);
      bytes = r.bytes;
    } else if (sym.symbology === 8) {
      const gs1 = $('formGs1').checked;
      const r = api.code128FromText(text, gs1);
      if (r.error) throw new PageRefusal(r.error);
      bytes = r.data;
      hint = 'Code 128 data (shortest for this ' + (gs1 ? 'element string, FNC1 added' : 'text') + '): ' +
        DataInput.rawText(bytes) + ' (' + r.values + ' code values with start and check)';
    } else {
      bytes = DataInput.plainBytes(text);
    }
    const partial = DataInput.partialDataReason(bytes, sym.symbology, sym.subtype);
    if (partial) throw new PageRefusal(partial);
    return { bytes, hint: hint || bytes.length + ' bytes' };
  }

  function hriCharWidth() {
    const v = $('hriFont').value;
    return v === 'custom'
      ? intField('hriDots', BarsizeLimits.MIN_HRI_CELL_DOTS, BarsizeLimits.MAX_HRI_CELL_DOTS, 'HRI character width')
      : Number(v);
  }

  function params2D(sym, module) {
    if (sym.family === 'qr') {
      return { kind: 'qr', model: Number($('qrModel').value), moduleSize: module, ecLevel: Number($('qrLevel').value) };
    }
    if (sym.family === 'pdf417') {
      const byRatio = $('pdfEcMode').value === '1';
      return {
        kind: 'pdf417',
        columns: intField('pdfColumns', 0, BarsizeLimits.PDF417_MAX_DATA_COLUMNS, 'data columns'),
        rows: intField('pdfRows', 0, BarsizeLimits.PDF417_MAX_ROWS, 'rows'),
        moduleWidth: module,
        rowHeight: intField('pdfRowHeight', 1, BarsizeLimits.MAX_MODULE_DOTS, 'row height'),
        ecMode: byRatio ? 1 : 0,
        ecValue: byRatio
          ? intField('pdfEcValue', 10, 400, 'ratio') / 10
          : intField('pdfEcValue', 0, BarsizeLimits.PDF417_MAX_LEVEL, 'level'),
        options: $('pdfTruncated').checked ? 1 : 0,
      };
    }
    const rowWidthLimit = sym.subtype === 76 ? intField('dbRowWidth', 0, BarsizeLimits.PAGE_WIDTH_DOTS, 'widest row') : 0;
    return { kind: 'stacked', moduleWidth: module, rowWidthLimit };
  }

  // The largest symbol that fits, found by the tool's own search (`barsize
  // fit`, compiled into the module) with the page's other settings kept.
  function fitAnswer(sym, bytes, dpi, printable, extra) {
    const p = extra.params || {};
    const fixed = sym.family === 'linear'
      ? { hriPosition: extra.hriPosition, hriCharWidth: extra.hriCharWidth }
      : sym.family === 'qr' ? { qrModel: p.model, qrLevel: p.ecLevel }
        : sym.family === 'pdf417' ? { pdfRowHeight: p.rowHeight, pdfEcMode: p.ecMode, pdfEcValue: p.ecValue, pdfTruncated: p.options }
          : {};
    const target = intField('targetDots', 0, 65535, 'target width');
    const a = api.fit(bytes, sym.symbology, sym.subtype, printable, target, fixed);
    if (a.verdict === 'refused') return 'the library refuses the data at every setting (status ' + a.status + ')';
    let setting = (sym.family === 'qr' ? 'module size ' : 'module width ') + a.moduleWidth;
    if (sym.family === 'pdf417') setting += a.columns === 0 ? ', automatic columns' : ', ' + a.columns + (a.columns === 1 ? ' data column' : ' data columns');
    if (sym.family === 'stacked') setting += ', rows at most ' + a.rowWidthLimit + ' dots wide';
    const size = a.height < 0 ? a.width + ' dots wide (' + mm(a.width, dpi) + ')'
      : a.width + ' × ' + a.height + ' dots (' + mm(a.width, dpi) + ' × ' + mm(a.height, dpi) + ')';
    if (a.verdict === 'nofit') {
      return 'does not fit at any setting: the smallest is ' + size + ' at ' + setting + ', ' + (a.width - a.limit) +
        (a.limit < printable ? ' dots over the target' : ' dots too wide');
    }
    return setting + ': ' + size + ', ' + a.spare + ' dots to spare' + (target ? ', ' + (target - a.width) + ' below the target' : '') +
      (a.wraps ? '; at this module width the symbol wraps into more rows than at module width 1' : '');
  }

  function drawLinear(sym, bytes, module) {
    const hriPosition = Number($('hriPosition').value);
    const hriChar = sym.family === 'linear' ? hriCharWidth() : 0;
    const barHeight = sym.family === 'linear' ? intField('barHeight', 1, 1000, 'bar height') : 0;
    const width = api.barCodeWidth(bytes, bytes.length, sym.symbology, module, sym.family === 'linear' ? hriPosition : 0, hriChar, 0);
    const call = { kind: 'linear', data: bytes, symbology: sym.symbology, moduleWidth: module,
      hriPosition: sym.family === 'linear' ? hriPosition : 0, hriCharWidth: hriChar, measure: 0 };
    if (width < 0) return { status: width, text: StatusText.linear(width, sym.symbology), call };
    const printed = api.printedLinear(bytes, sym.symbology, module, barHeight, call.hriPosition, hriChar);
    if (printed.status < 0) return { status: printed.status, text: StatusText.linear(printed.status, sym.symbology), call };
    const drawn = SymbolPicture.fromPrinted(printed);
    if (sym.family !== 'linear') {
      return { width, height: printed.height, drawn, call, extra: { hriPosition: 0, hriCharWidth: 0 },
        details: 'bars ' + printed.width + ' dots; the symbol keeps its own height' };
    }
    const charDots = [12, 9, 8][hriChar] || hriChar;
    const text = hriPosition ? api.barCodeWidth(bytes, bytes.length, sym.symbology, module, hriPosition, hriChar, 2) : 0;
    return { width, height: printed.pictureHeight, drawn, call, extra: { hriPosition, hriCharWidth: hriChar },
      details: 'bars ' + printed.width + ' dots' + (hriPosition ? ', HRI text ' + text + ' dots (' + charDots + '-dot characters)' : ', no HRI') +
        '; height = bar height' + (hriPosition ? ' + HRI' : '') };
  }

  function draw2D(sym, bytes, module) {
    const params = params2D(sym, module);
    const call = { kind: '2d', data: bytes, symbology: sym.symbology, subtype: sym.subtype, params };
    const a = api.barCode2D(bytes, bytes.length, sym.symbology, sym.subtype, params);
    if (a.result !== 0) {
      const status = a.status || a.result;
      return { status, text: StatusText.twoD(status, sym.symbology), call };
    }
    const drawn = SymbolPicture.from2D(a);
    let details = 'raster ' + a.image.width + ' × ' + a.image.rowCount + ' pixels of ' + a.image.scaleX + ' × ' + a.image.scaleY + ' dots';
    if (sym.family === 'qr') details = a.image.width + ' × ' + a.image.width + ' modules (version ' + (a.image.width - 17) / 4 + ')';
    return { width: a.width & 0xffff, height: a.height & 0xffff, drawn, call, extra: { params }, details };
  }

  function show(sym) {
    const dpi = Number($('dpi').value);
    const printable = printableDots(dpi);
    const zoom = zoomFor(printable);
    $('paperText').textContent = printable + ' dots printable (' + mm(printable, dpi) + ' at ' + dpi + ' dpi)';
    const module = intField('module', 0, 65535, 'module width');
    const { bytes, hint } = dataBytes(sym);
    $('dataHint').textContent = hint;
    const r = sym.family === 'linear' || (sym.family === 'databar' && sym.symbology >= 75) ? drawLinear(sym, bytes, module) : draw2D(sym, bytes, module);
    $('snippet').dataset.call = '';
    current = { call: r.call, dpi, picture: null };
    if (r.status !== undefined) {
      refuse('The library refuses this: ' + r.text + ' (status ' + r.status + ').');
      return;
    }
    current.picture = r.drawn.picture;
    $('refusal').hidden = true;
    $('sizeDots').textContent = r.width + ' × ' + r.height + ' dots';
    $('sizeMm').textContent = '(' + mm(r.width, dpi) + ' × ' + mm(r.height, dpi) + ')';
    $('details').textContent = r.details;
    const fit = $('fit');
    if (r.width <= printable) {
      fit.className = 'fits';
      fit.textContent = 'Yes — ' + (printable - r.width) + ' dots to spare';
    } else {
      fit.className = 'warn';
      fit.textContent = '⚠ Does not fit: ' + (r.width - printable) + ' dots (' + mm(r.width - printable, dpi) + ') wider than the paper';
    }
    $('largest').textContent = fitAnswer(sym, bytes, dpi, printable, r.extra);
    const canvas = $('receipt');
    const at = ReceiptView.drawReceipt(canvas, current.picture, { printable, align: $('align').value, zoom });
    Object.assign(canvas.dataset, { symbolX: at.x, symbolY: at.y, symbolWidth: current.picture.width, symbolHeight: current.picture.height });
    setButtons(true);
    body.dataset.state = 'ready';
  }

  // The chosen zoom, or the largest whole zoom that shows the whole paper.
  function zoomFor(printable) {
    const chosen = $('zoom').value;
    if (chosen !== 'fit') return Number(chosen);
    const room = document.querySelector('.receipt-wrap').clientWidth;
    return Math.max(1, Math.floor(room / (printable + 2 * 24)));
  }

  function refuse(text) {
    $('refusal').textContent = text;
    $('refusal').hidden = false;
    for (const id of ['sizeDots', 'sizeMm', 'fit', 'largest', 'details']) $(id).textContent = '–';
    $('fit').className = '';
    const canvas = $('receipt');
    ReceiptView.drawReceipt(canvas, SymbolPicture.blank(0, 0), { printable: 64, zoom: 1 });
    canvas.dataset.symbolWidth = 0;
    setButtons(false);
    body.dataset.state = 'refused';
  }

  function setButtons(on) {
    for (const id of ['downloadPng', 'downloadSvg']) $(id).disabled = !on;
  }

  function update() {
    const choice = $('symbology').value;
    const sym = describe(choice);
    if (choice !== lastChoice) {
      if ($('data').value === EXAMPLES[lastChoice] || $('data').value === '') $('data').value = EXAMPLES[choice];
      $('module').value = defaultModule(sym);
      lastChoice = choice;
    }
    body.dataset.family = sym.family;
    toggle('code128', sym.symbology === 8 && sym.family === 'linear');
    if ($('formGs1').checked && !('code128' in body.dataset)) $('formPlain').checked = true;
    $('module').min = sym.modules[0];
    $('module').max = sym.modules[1];
    toggle('customFont', $('hriFont').value === 'custom');
    toggle('customPaper', $('paper').value === 'custom');
    const byRatio = $('pdfEcMode').value === '1';
    $('pdfEcLabel').textContent = byRatio ? 'Ratio (10–400 %, steps of 10)' : 'Level (0–' + BarsizeLimits.PDF417_MAX_LEVEL + ')';
    try {
      show(sym);
    } catch (e) {
      if (!(e instanceof PageRefusal)) console.error(e);
      refuse(e instanceof PageRefusal ? 'Not sent to the library: ' + e.message + '.' : 'Error: ' + e.message);
    }
    body.dataset.render = ++renders;
    if (!$('snippet').hidden && current) showSnippet($('snippet').dataset.lang || 'c', false);
  }

  function toggle(name, on) {
    if (on) body.dataset[name] = ''; else delete body.dataset[name];
  }

  function download(name, blob) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  }

  function fileName(ext) {
    const label = $('symbology').selectedOptions[0].textContent.toLowerCase().replace(/[^a-z0-9]+/g, '-');
    return 'barsize-' + label + '.' + ext;
  }

  function showSnippet(lang, copy) {
    if (!current) return;
    const text = { c: CallSnippets.c, cs: CallSnippets.csharp, py: CallSnippets.python }[lang](current.call);
    const pre = $('snippet');
    pre.textContent = text;
    pre.dataset.lang = lang;
    pre.hidden = false;
    if (copy && navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
  }

  function wire() {
    $('controls').addEventListener('input', update);
    $('controls').addEventListener('change', update);
    $('downloadPng').addEventListener('click', async () => {
      if (current && current.picture) download(fileName('png'), await ReceiptView.pngBlob(current.picture));
    });
    $('downloadSvg').addEventListener('click', () => {
      if (current && current.picture) {
        download(fileName('svg'), new Blob([ReceiptView.svgText(current.picture, current.dpi)], { type: 'image/svg+xml' }));
      }
    });
    $('copyC').addEventListener('click', () => showSnippet('c', true));
    $('copyCs').addEventListener('click', () => showSnippet('cs', true));
    $('copyPy').addEventListener('click', () => showSnippet('py', true));
  }

  createBarsizeModule().then((M) => {
    api = BarsizeApi.bind(M);
    setLimits();
    setDefaults();
    wire();
    update();
  }).catch((e) => {
    body.dataset.state = 'failed';
    $('refusal').textContent = 'The library could not be loaded: ' + e;
    $('refusal').hidden = false;
  });
})();
