// The worker that holds the player's core and the open page: reading and
// indexing a large page here leaves the page's own thread free to draw.

import createCore from "quillreel-core";
import type { PageSummary, PictureStep, Reply, Request } from "./protocol";

interface BrowserPage {
  error(): string;
  address(): number;
  index(progress: (done: number) => void): void;
  summary(): Omit<PageSummary, "name" | "bytes" | "tickStarts" | "notices">;
  notices(): string[];
  tickStarts(): Float64Array;
  picturesOf(frame: number): PictureStep[];
  typedText(frame: number): string;
  endOfLast(shownSince: number, postsPerSecond: number, holdSeconds: number): number;
  delete(): void;
}

interface Core {
  HEAPU8: Uint8Array;
  BrowserPage: new (name: string, bytes: number) => BrowserPage;
  installTranslation(translate: (context: string, english: string) => string): void;
  openingError(name: string, bytes: number, opening: Uint8Array): string;
  openingBytes: number;
}

const scope = self as unknown as {
  postMessage(message: Reply, transfer: Transferable[]): void;
  onmessage: (event: MessageEvent<Request>) => void;
};
const core = createCore() as Promise<Core>;
let page: BrowserPage | undefined;
let frameCount = 0;

function reply(message: Reply, transfer: Transferable[] = []) {
  scope.postMessage(message, transfer);
}

// Reading takes the first half of the way and indexing the second, as in the
// desktop player.
async function open(file: Blob, name: string) {
  const module = await core;
  page?.delete();
  page = undefined;
  // A file that opens like no page is refused before the rest is read.
  const opening = new Uint8Array(await file.slice(0, module.openingBytes).arrayBuffer());
  const refused = module.openingError(name, file.size, opening);
  if (refused) {
    reply({ kind: "failed", message: refused });
    return;
  }
  const opened = new module.BrowserPage(name, file.size);
  if (opened.error()) {
    reply({ kind: "failed", message: opened.error() });
    opened.delete();
    return;
  }
  const total = file.size * 2;
  const started = performance.now();
  const reader = file.stream().getReader();
  let offset = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    const room = Math.min(value.length, file.size - offset);
    // The module's memory may have grown since: HEAPU8 is read anew.
    module.HEAPU8.set(value.subarray(0, room), opened.address() + offset);
    offset += room;
    reply({ kind: "progress", done: offset, total });
  }
  const read = performance.now();
  opened.index((indexed) => reply({ kind: "progress", done: file.size + indexed, total }));
  const indexed = performance.now();
  if (opened.error()) {
    reply({ kind: "failed", message: opened.error() });
    opened.delete();
    return;
  }
  page = opened;
  const summary: PageSummary = {
    ...opened.summary(),
    name,
    bytes: file.size,
    notices: opened.notices(),
    readMilliseconds: read - started,
    indexMilliseconds: indexed - read,
    tickStarts: opened.tickStarts(),
  };
  frameCount = summary.frames;
  reply({ kind: "opened", summary });
}

function frames(id: number, from: number, count: number) {
  if (!page) return;
  const out: PictureStep[][] = [];
  const end = Math.min(from + count, frameCount);
  for (let frame = from; frame < end; ++frame) out.push(page.picturesOf(frame));
  reply({ kind: "frames", id, from, frames: out, notices: page.notices() });
}

async function handle(request: Request) {
  try {
    switch (request.kind) {
      case "translation": {
        const table = request.table;
        (await core).installTranslation(
          (context, english) => table[`${context}\u0004${english}`] ?? english,
        );
        break;
      }
      case "open":
        await open(request.file, request.name);
        break;
      case "frames":
        frames(request.id, request.from, request.count);
        break;
      case "typedText":
        if (page) reply({ kind: "typedText", id: request.id, text: page.typedText(request.frame) });
        break;
      case "endOfLast":
        if (page) {
          const { id, shownSince, postsPerSecond, holdSeconds } = request;
          reply({ kind: "endOfLast", id, seconds: page.endOfLast(shownSince, postsPerSecond, holdSeconds) });
        }
        break;
    }
  } catch (error) {
    reply({ kind: "failed", message: String(error) });
  }
}

// One request at a time, in the order they came: a page being read is never
// asked for its frames.
let queue = Promise.resolve();
scope.onmessage = (event: MessageEvent<Request>) => {
  queue = queue.then(() => handle(event.data));
};
