// The page's texts in the browser's language: Japanese where its first
// language is Japanese, English elsewhere. The core's own messages come
// translated from the desktop player's .ts, built into the page.

declare const CORE_TRANSLATIONS_JA: string;

const kJapanese = {
  open: "開く…",
  export: "書き出す…",
  play: "再生",
  pause: "一時停止",
  back: "1 コマ戻る",
  forward: "1 コマ進む",
  speed: "速さ",
  loop: "ループ",
  drop: "保存したページをここへドロップするか、「開く…」で選んでください。",
  reading: "読み込み中…",
  frame: "コマ %1 / %2",
  chapter: "プレビュー %1",
  format: "形式",
  width: "幅 (ピクセル、0 で文字の大きさに合わせる)",
  fontSize: "文字の大きさ (ピクセル、0 で幅に合わせる。幅がないときは 24 以上)",
  canvas: "画面の大きさ (幅 × 高さ、0 で文字に合わせる)",
  hold: "最後のコマを残す (秒)",
  pace: "速さ (1 秒あたりの投稿数)",
  theme: "配色",
  light: "明るい",
  dark: "暗い",
  write: "書き出す",
  cancel: "キャンセル",
  close: "閉じる",
  exporting: "書き出し中… %1 / %2 コマ",
  exported: "「%1」を書き出しました (%2 バイト)。",
  cancelled: "書き出しを取り消しました。",
  noCodec: "このブラウザーは %1 を書き出せません。GIF か、書き出せる形式を選んでください。",
  exportFailed: "書き出せませんでした: %1",
  shrunk: "絵がこの形式に収まるよう、文字を小さくしました。",
};

type Texts = typeof kJapanese;

const kEnglish: Texts = {
  open: "Open…",
  export: "Export…",
  play: "Play",
  pause: "Pause",
  back: "Step back",
  forward: "Step forward",
  speed: "Speed",
  loop: "Loop",
  drop: "Drop a saved page here, or choose one with Open….",
  reading: "Reading…",
  frame: "Frame %1 of %2",
  chapter: "Preview %1",
  format: "Format",
  width: "Width (pixels, 0 to follow the font size)",
  fontSize: "Font size (pixels, 0 to fit the width; at least 24 with no width)",
  canvas: "Canvas (width × height, 0 to fit the text)",
  hold: "Hold the last frame (seconds)",
  pace: "Pace (posts a second)",
  theme: "Colours",
  light: "Light",
  dark: "Dark",
  write: "Export",
  cancel: "Cancel",
  close: "Close",
  exporting: "Exporting… %1 of %2 frames",
  exported: "Wrote “%1” (%2 bytes).",
  cancelled: "The export was cancelled.",
  noCodec: "This browser cannot write %1. Choose GIF, or a format it can write.",
  exportFailed: "The export failed: %1",
  shrunk: "The text was drawn smaller, so that the picture fits the format.",
};

export const japanese = (navigator.languages?.[0] ?? navigator.language ?? "").startsWith("ja");
export const texts: Texts = japanese ? kJapanese : kEnglish;

// "%1 of %2" with its values.
export function fill(text: string, ...values: (string | number)[]) {
  return text.replace(/%(\d)/g, (marker, n) => String(values[Number(n) - 1] ?? marker));
}

// The desktop player's translations, "context\u0004english" to Japanese, for
// the core's messages; none where the page speaks English.
export function coreTranslation(): Record<string, string> {
  const table: Record<string, string> = {};
  if (!japanese) return table;
  const document = new DOMParser().parseFromString(CORE_TRANSLATIONS_JA, "application/xml");
  for (const context of document.querySelectorAll("context")) {
    const name = context.querySelector("name")?.textContent ?? "";
    for (const message of context.querySelectorAll("message")) {
      const source = message.querySelector("source")?.textContent;
      const translation = message.querySelector("translation");
      if (!source || !translation?.textContent || translation.getAttribute("type")) continue;
      table[`${name}\u0004${source}`] = translation.textContent;
    }
  }
  return table;
}
