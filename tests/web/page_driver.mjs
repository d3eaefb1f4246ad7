// What a person does on the page, and what the test reads back from it.
export class PageDriver {
  constructor(page) {
    this.page = page;
  }

  async open(url) {
    await this.page.goto(url);
    await this.page.waitForSelector('body[data-state=ready]', { timeout: 20000 });
  }

  // Runs an action and waits until the page has drawn its answer.
  async settle(action) {
    const before = Number(await this.page.getAttribute('body', 'data-render'));
    await action();
    await this.page.waitForFunction((n) => Number(document.body.dataset.render) > n, before, { timeout: 10000 });
  }

  // case fields: symbology (option text), form ('plain'|'raw'|'gs1'), data, and any
  // of the controls by id (select values or numbers, true/false for a
  // checkbox). Each change is made as a person would and waited for; a
  // control that already holds the value is left alone.
  async enter(c) {
    const p = this.page;
    const label = await p.$eval('#symbology', (e) => e.selectedOptions[0].textContent);
    if (label !== c.symbology) await this.settle(() => p.selectOption('#symbology', { label: c.symbology }));
    const form = { raw: '#formRaw', gs1: '#formGs1' }[c.form] || '#formPlain';
    if (!(await p.isChecked(form))) await this.settle(() => p.check(form));
    for (const [id, value] of Object.entries(c.controls || {})) await this.set(id, value);
    await this.set('data', c.data);
  }

  async set(id, value) {
    const p = this.page;
    const sel = '#' + id;
    if (typeof value === 'boolean') {
      if ((await p.isChecked(sel)) !== value) await this.settle(() => p.setChecked(sel, value));
      return;
    }
    if ((await p.inputValue(sel)) === String(value)) return;
    const tag = await p.$eval(sel, (e) => e.tagName);
    await this.settle(() => (tag === 'SELECT' ? p.selectOption(sel, String(value)) : p.fill(sel, String(value))));
  }

  async answer() {
    const p = this.page;
    const state = await p.getAttribute('body', 'data-state');
    const text = async (id) => (await p.textContent(id)).trim();
    const size = (await text('#sizeDots')).match(/^(\d+) × (\d+) dots$/);
    return {
      state,
      width: size ? Number(size[1]) : null,
      height: size ? Number(size[2]) : null,
      refusal: (await p.isVisible('#refusal')) ? await text('#refusal') : '',
      fit: await text('#fit'),
      largest: await text('#largest'),
      hint: await text('#dataHint'),
    };
  }

  // For a linear symbology, its code and the settings the picture is drawn
  // with (as the tool's arguments: module, bar height, HRI position and
  // character width in the library's values); null for the others.
  async linearSettings() {
    const p = this.page;
    const [kind, code] = (await p.inputValue('#symbology')).split(':');
    if (kind !== 'lin') return null;
    const font = await p.inputValue('#hriFont');
    return {
      symbology: Number(code),
      module: await p.inputValue('#module'),
      barHeight: await p.inputValue('#barHeight'),
      hriPosition: await p.inputValue('#hriPosition'),
      hriChar: font === 'custom' ? await p.inputValue('#hriDots') : font,
    };
  }

  // The drawn symbol read back from the receipt canvas: '1' dark, '0' light.
  async drawnSymbol() {
    return this.page.$eval('#receipt', (canvas) => {
      const d = canvas.dataset;
      const w = Number(d.symbolWidth), h = Number(d.symbolHeight);
      const img = canvas.getContext('2d').getImageData(Number(d.symbolX), Number(d.symbolY), w, h).data;
      let pixels = '';
      for (let i = 0; i < w * h; ++i) pixels += img[4 * i] < 128 ? '1' : '0';
      return { width: w, height: h, pixels };
    });
  }
}
