// The Export dialog: the desktop player's options, a progress bar and
// Cancel; the file is handed to the browser as a download.

import type { PlayerCore } from "./core";
import { CodecMissing, ExportCancelled, exportGeometry, exportPage, type Format } from "./exporter";
import type { PageSummary } from "./protocol";
import { type FrameRenderer, themeOf } from "./render";
import { fill, texts } from "./words";

const kNames: Record<Format, string> = { gif: "GIF", webm: "WebM (VP9)", mp4: "MP4 (H.264)" };

function element<T extends HTMLElement>(id: string) {
  return document.getElementById(id) as T;
}

export interface ExportResult {
  name: string;
  blob: Blob;
}

export class ExportDialog {
  private dialog = element<HTMLDialogElement>("export-dialog");
  private format = element<HTMLSelectElement>("export-format");
  private width = element<HTMLInputElement>("export-width");
  private font = element<HTMLInputElement>("export-font");
  private canvasWidth = element<HTMLInputElement>("export-canvas-width");
  private canvasHeight = element<HTMLInputElement>("export-canvas-height");
  private hold = element<HTMLInputElement>("export-hold");
  private rate = element<HTMLInputElement>("export-rate");
  private theme = element<HTMLSelectElement>("export-theme");
  private progress = element<HTMLProgressElement>("export-progress");
  private message = element<HTMLParagraphElement>("export-message");
  private start = element<HTMLButtonElement>("export-start");
  private cancel = element<HTMLButtonElement>("export-cancel");
  private close = element<HTMLButtonElement>("export-close");
  private cancelling = false;
  private running = false;
  // The last file exported, for scripts that drive the page.
  last?: ExportResult;

  constructor(
    private core: PlayerCore,
    private page: () => { summary: PageSummary; renderer: FrameRenderer } | undefined,
  ) {
    element("format-label").textContent = texts.format;
    element("width-label").textContent = texts.width;
    element("font-label").textContent = texts.fontSize;
    element("canvas-label").textContent = texts.canvas;
    element("hold-label").textContent = texts.hold;
    element("rate-label").textContent = texts.pace;
    element("theme-label").textContent = texts.theme;
    this.theme.options[0].textContent = texts.light;
    this.theme.options[1].textContent = texts.dark;
    this.start.textContent = texts.write;
    this.cancel.textContent = texts.cancel;
    this.close.textContent = texts.close;
    this.start.onclick = () => void this.run();
    this.cancel.onclick = () => {
      this.cancelling = true;
    };
    this.close.onclick = () => {
      if (!this.running) this.dialog.close();
    };
    this.dialog.oncancel = (event) => {
      if (this.running) event.preventDefault();
    };
  }

  isOpen() {
    return this.dialog.open;
  }

  show() {
    if (matchMedia("(prefers-color-scheme: dark)").matches) this.theme.value = "dark";
    this.message.textContent = "";
    this.progress.value = 0;
    this.dialog.showModal();
  }

  // The options as the dialog holds them, for a script to set.
  set(
    options: Partial<{
      format: Format;
      width: number;
      fontPixels: number;
      canvasWidth: number;
      canvasHeight: number;
      holdSeconds: number;
      postsPerSecond: number;
      theme: "light" | "dark";
    }>,
  ) {
    if (options.format) this.format.value = options.format;
    if (options.width !== undefined) this.width.value = String(options.width);
    if (options.fontPixels !== undefined) this.font.value = String(options.fontPixels);
    if (options.canvasWidth !== undefined) this.canvasWidth.value = String(options.canvasWidth);
    if (options.canvasHeight !== undefined) this.canvasHeight.value = String(options.canvasHeight);
    if (options.holdSeconds !== undefined) this.hold.value = String(options.holdSeconds);
    if (options.postsPerSecond !== undefined) this.rate.value = String(options.postsPerSecond);
    if (options.theme) this.theme.value = options.theme;
  }

  // Exports with the dialog's options; the outcome is in its message.
  async run(): Promise<ExportResult | undefined> {
    const page = this.page();
    if (!page || this.running) return undefined;
    const format = this.format.value as Format;
    const settings = {
      format,
      width: Math.max(Number(this.width.value) || 0, 0),
      fontPixels: Math.max(Number(this.font.value) || 0, 0),
      canvasWidth: Math.max(Number(this.canvasWidth.value) || 0, 0),
      canvasHeight: Math.max(Number(this.canvasHeight.value) || 0, 0),
      holdSeconds: Math.max(Number(this.hold.value) || 0, 0),
      postsPerSecond: Math.max(Number(this.rate.value) || 30, 1),
      theme: themeOf(this.theme.value as "light" | "dark"),
    };
    const { shrunk } = exportGeometry({ renderer: page.renderer, settings });
    this.running = true;
    this.cancelling = false;
    this.start.disabled = this.close.disabled = true;
    this.cancel.disabled = false;
    this.message.textContent = "";
    try {
      const blob = await exportPage({
        core: this.core,
        summary: page.summary,
        renderer: page.renderer,
        settings,
        progress: (done, total) => {
          this.progress.value = done / total;
          this.message.textContent = fill(texts.exporting, done, total);
        },
        cancelled: () => this.cancelling,
      });
      const name = page.summary.name.replace(/\.html?$/i, "") + "." + format;
      this.last = { name, blob };
      download(name, blob);
      this.message.textContent = fill(texts.exported, name, blob.size) + (shrunk ? ` ${texts.shrunk}` : "");
      return this.last;
    } catch (error) {
      if (error instanceof ExportCancelled) this.message.textContent = texts.cancelled;
      else if (error instanceof CodecMissing) this.message.textContent = fill(texts.noCodec, kNames[format]);
      else this.message.textContent = fill(texts.exportFailed, (error as Error).message);
      return undefined;
    } finally {
      this.running = false;
      this.start.disabled = this.close.disabled = false;
      this.cancel.disabled = true;
    }
  }
}

function download(name: string, blob: Blob) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
}
