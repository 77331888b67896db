// Quillreel Player in the browser: a saved page opened by the file picker or
// dropped on the page, played as the desktop player plays it, and exported.

import { PlayerCore } from "./core";
import { ExportDialog } from "./exportDialog";
import { actionOf } from "./keys";
import { frameAtTick, kSpeeds, Playback } from "./playback";
import type { FrameLayout, PageSummary } from "./protocol";
import { FrameRenderer, type Theme, themeOf } from "./render";
import { rules, rulesLoaded } from "./rules";
import { coreTranslation, fill, japanese, texts } from "./words";

function element<T extends HTMLElement>(id: string) {
  return document.getElementById(id) as T;
}

const stage = element<HTMLElement>("stage");
const canvas = element<HTMLCanvasElement>("frame");
const message = element<HTMLParagraphElement>("message");
const reading = element<HTMLProgressElement>("reading");
const fileInput = element<HTMLInputElement>("file");
const openButton = element<HTMLButtonElement>("open");
const exportButton = element<HTMLButtonElement>("export");
const nameLabel = element<HTMLSpanElement>("name");
const playButton = element<HTMLButtonElement>("play");
const backButton = element<HTMLButtonElement>("back");
const forwardButton = element<HTMLButtonElement>("forward");
const scrubber = element<HTMLInputElement>("scrubber");
const chapterMarks = element<HTMLDivElement>("chapters");
const position = element<HTMLSpanElement>("position");
const speedChoice = element<HTMLSelectElement>("speed");
const loopBox = element<HTMLInputElement>("loop");

const core = new PlayerCore(coreTranslation());
const darkScheme = matchMedia("(prefers-color-scheme: dark)");

interface OpenPage {
  summary: PageSummary;
  renderer: FrameRenderer;
  playback: Playback;
  notices: string[];
}
let open: OpenPage | undefined;
// Frames drawn since the page opened, and the opens that have ended, for the
// tests and the benchmark.
const drawn: number[] = [];
// Frames drawn again once their composition has gone.
const drawnAfterComposing: number[] = [];
let opensEnded = 0;

function theme(): Theme {
  return themeOf(darkScheme.matches ? "dark" : "light");
}

function showMessage(text: string) {
  message.textContent = text;
}

function formatTime(ticks: number) {
  const seconds = ticks / rules().ticksPerSecond;
  const minutes = Math.floor(seconds / 60);
  return `${minutes}:${(seconds - minutes * 60).toFixed(1).padStart(4, "0")}`;
}

async function draw(frame: number, picture = 0) {
  if (!open) return;
  const page = open;
  const pictures = await core.pictures(frame);
  if (open !== page) return;
  const { layout } = pictures[Math.min(picture, pictures.length - 1)];
  const box = { width: stage.clientWidth - 16, height: stage.clientHeight - 16 };
  const geometry = page.renderer.toFit(box);
  const scale = devicePixelRatio;
  // A canvas given its size anew is cleared and allocated again: only when
  // the window changed.
  const width = Math.round(geometry.canvas.width * scale);
  const height = Math.round(geometry.canvas.height * scale);
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = `${geometry.canvas.width}px`;
    canvas.style.height = `${geometry.canvas.height}px`;
  }
  page.renderer.draw(canvas.getContext("2d")!, layout, geometry, theme(), scale);
  if (picture === 0) drawn.push(frame);
  else drawnAfterComposing.push(frame);
  updateNotices();
}

function updateNotices() {
  if (!open) return;
  const notices = core.notices();
  if (notices.join() !== open.notices.join()) {
    open.notices = notices;
    showMessage(notices.join("\n"));
  }
}

function updatePosition() {
  if (!open) return;
  const { summary, playback } = open;
  scrubber.value = String(playback.frame);
  position.textContent = `${fill(texts.frame, playback.frame + 1, summary.frames)}  ${formatTime(
    summary.tickStarts[playback.frame],
  )} / ${formatTime(summary.ticks)}`;
  playButton.textContent = playback.playing ? "⏸" : "▶";
  playButton.title = playback.playing ? texts.pause : texts.play;
}

function showFrame(frame: number, picture: number) {
  updatePosition();
  void draw(frame, picture);
}

// One mark where each Preview begins; of marks closer than a thousandth of
// the scrubber's length, one stands for all, so that a page of many
// thousands of Previews gives no more marks than the scrubber can show.
function markChapters(summary: PageSummary) {
  chapterMarks.replaceChildren();
  const placed = new Set<number>();
  for (const [i, first] of summary.chapters.entries()) {
    const place = Math.round((1000 * first) / Math.max(summary.frames - 1, 1));
    if (i === 0 || placed.has(place)) continue;
    placed.add(place);
    const mark = document.createElement("span");
    mark.style.left = `${place / 10}%`;
    mark.title = fill(texts.chapter, i + 1);
    chapterMarks.append(mark);
  }
}

function setControls(enabled: boolean) {
  for (const control of [playButton, backButton, forwardButton, scrubber, exportButton]) {
    control.disabled = !enabled;
  }
}

async function openFile(file: File) {
  open?.playback.pause();
  open = undefined;
  drawn.length = 0;
  drawnAfterComposing.length = 0;
  setControls(false);
  stage.classList.remove("playing-page");
  nameLabel.textContent = file.name;
  showMessage(texts.reading);
  reading.hidden = false;
  reading.value = 0;
  try {
    const summary = await core.open(file, file.name, (done, total) => {
      reading.value = total ? done / total : 1;
    });
    await rulesLoaded;
    const pictureTicks = (frame: number) => core.knownPictures(frame)?.map((picture) => picture.tick);
    const playback = new Playback(summary.tickStarts, pictureTicks, showFrame, updatePosition);
    playback.speed = Number(speedChoice.value);
    playback.loop = loopBox.checked;
    open = { summary, renderer: new FrameRenderer(summary), playback, notices: [] };
    scrubber.max = String(summary.frames - 1);
    markChapters(summary);
    showMessage(summary.notices.join("\n"));
    open.notices = summary.notices;
    stage.classList.add("playing-page");
    setControls(true);
    playback.go(0);
  } catch (error) {
    showMessage((error as Error).message);
  } finally {
    reading.hidden = true;
    ++opensEnded;
  }
}

function chapterOf(frame: number) {
  const chapters = open!.summary.chapters;
  let chapter = 0;
  while (chapter + 1 < chapters.length && chapters[chapter + 1] <= frame) ++chapter;
  return chapter;
}

const exportDialog = new ExportDialog(core, () => open && { summary: open.summary, renderer: open.renderer });

const actions = {
  togglePlaying: () => open?.playback.toggle(),
  step: (frames: number) => open?.playback.step(frames),
  first: () => open?.playback.go(0),
  last: () => open?.playback.go(open.summary.frames - 1),
  previousChapter() {
    if (!open) return;
    const chapters = open.summary.chapters;
    let chapter = chapterOf(open.playback.frame);
    // Within a chapter, back to its start first, as a disc player does.
    if (open.playback.frame === chapters[chapter] && chapter > 0) --chapter;
    open.playback.go(chapters[chapter]);
  },
  nextChapter() {
    if (!open) return;
    const chapter = chapterOf(open.playback.frame);
    if (chapter + 1 < open.summary.chapters.length) open.playback.go(open.summary.chapters[chapter + 1]);
  },
  // Halving or doubling lands on the offered speed nearest to it on its side.
  scaleSpeed(factor: number) {
    const wanted = Number(speedChoice.value) * factor;
    let index = speedChoice.selectedIndex;
    if (factor < 1) {
      while (index > 0 && kSpeeds[index] > wanted) --index;
    } else {
      while (index + 1 < kSpeeds.length && kSpeeds[index] < wanted) ++index;
    }
    speedChoice.selectedIndex = index;
    speedChoice.dispatchEvent(new Event("change"));
  },
  toggleLoop() {
    loopBox.checked = !loopBox.checked;
    loopBox.dispatchEvent(new Event("change"));
  },
  toggleFullScreen() {
    if (document.fullscreenElement) void document.exitFullscreen();
    else void document.documentElement.requestFullscreen();
  },
  async copyFrame() {
    if (!open) return;
    await navigator.clipboard.writeText(await core.typedText(open.playback.frame));
  },
  open: () => fileInput.click(),
  export: () => {
    if (open) exportDialog.show();
  },
};

function setUp() {
  document.documentElement.lang = japanese ? "ja" : "en";
  openButton.textContent = texts.open;
  exportButton.textContent = texts.export;
  backButton.title = texts.back;
  forwardButton.title = texts.forward;
  element("speed-label").textContent = texts.speed;
  element("loop-label").textContent = texts.loop;
  for (const speed of kSpeeds) speedChoice.add(new Option(`${speed}×`, String(speed), false, speed === 1));
  showMessage(texts.drop);

  // The keys belong to the player, not to the button clicked last: a click
  // leaves the focus where it was, as the desktop player's controls do.
  for (const button of document.querySelectorAll("button")) button.onmousedown = (event) => event.preventDefault();
  scrubber.onpointerup = () => scrubber.blur();
  openButton.onclick = () => fileInput.click();
  fileInput.onchange = () => {
    const file = fileInput.files?.[0];
    fileInput.value = "";
    if (file) void openFile(file);
  };
  exportButton.onclick = actions.export;
  playButton.onclick = actions.togglePlaying;
  backButton.onclick = () => actions.step(-1);
  forwardButton.onclick = () => actions.step(1);
  scrubber.oninput = () => open?.playback.go(Number(scrubber.value));
  speedChoice.onchange = () => {
    if (open) open.playback.speed = Number(speedChoice.value);
  };
  loopBox.onchange = () => {
    if (open) open.playback.loop = loopBox.checked;
  };
  stage.ondragover = (event) => {
    event.preventDefault();
    stage.classList.add("dropping");
  };
  stage.ondragleave = () => stage.classList.remove("dropping");
  stage.ondrop = (event) => {
    event.preventDefault();
    stage.classList.remove("dropping");
    const file = event.dataTransfer?.files[0];
    if (file) void openFile(file);
  };
  document.addEventListener("keydown", (event) => {
    if (exportDialog.isOpen()) return;
    // The controls' own keys stay theirs where they take the focus.
    const target = event.target as HTMLElement;
    if (target.tagName === "SELECT" && event.key.startsWith("Arrow")) return;
    const action = actionOf(event, actions);
    if (!action) return;
    event.preventDefault();
    void action();
  });
  const redraw = () => open && void draw(open.playback.frame, open.playback.picture);
  new ResizeObserver(redraw).observe(stage);
  darkScheme.addEventListener("change", redraw);
}

setUp();

// For scripts that drive the page, the tests and the benchmark among them.
Object.assign(window, {
  quillreelPlayer: {
    openFile,
    state: () =>
      open && {
        frame: open.playback.frame,
        playing: open.playback.playing,
        summary: open.summary,
        message: message.textContent,
      },
    message: () => message.textContent,
    opensEnded: () => opensEnded,
    drawn: () => [...drawn],
    drawnAfterComposing: () => [...drawnAfterComposing],
    frame: (index: number): Promise<FrameLayout> => core.frame(index),
    typedText: (index: number) => core.typedText(index),
    frameAtTick: (tick: number) => open && frameAtTick(open.summary.tickStarts, tick),
    actions,
    exportDialog,
  },
});
