// The page's side of the worker that holds the player's core.

import type { FrameLayout, PageSummary, PictureStep, Reply, Request } from "./protocol";

// The worker's bundle, put here by the build: a page opened from the disk may
// start a worker only from a blob of its own.
declare const WORKER_SOURCE: string;

const kBatch = 128;

export class PlayerCore {
  private worker: Worker;
  private waiting = new Map<number, (frames: PictureStep[][]) => void>();
  private nextId = 0;
  private opening?: {
    resolve: (summary: PageSummary) => void;
    reject: (error: Error) => void;
    progress: (done: number, total: number) => void;
  };
  private cache = new Map<number, PictureStep[]>();
  private lastNotices: string[] = [];
  private answers = new Map<number, (value: unknown) => void>();

  constructor(translation: Record<string, string>) {
    const url = URL.createObjectURL(new Blob([WORKER_SOURCE], { type: "text/javascript" }));
    this.worker = new Worker(url);
    this.worker.onmessage = (event: MessageEvent<Reply>) => this.receive(event.data);
    this.send({ kind: "translation", table: translation });
  }

  // Raises the core's message for a file that cannot be played.
  open(file: Blob, name: string, progress: (done: number, total: number) => void) {
    this.cache.clear();
    this.lastNotices = [];
    return new Promise<PageSummary>((resolve, reject) => {
      this.opening = { resolve, reject, progress };
      this.send({ kind: "open", file, name });
    });
  }

  // The damage of the open page found so far.
  notices() {
    return this.lastNotices;
  }

  // The pictures of a frame of the open page, each from a tick on: its
  // layout, and the same without the composition where that shows for only
  // the first of its posts. Those of the frames around it come along.
  async pictures(index: number): Promise<PictureStep[]> {
    const known = this.cache.get(index);
    if (known) return known;
    const from = index - (index % kBatch);
    const frames = await this.request(from, kBatch);
    if (this.cache.size > 64 * kBatch) this.cache.clear();
    frames.forEach((frame, i) => this.cache.set(from + i, frame));
    return frames[index - from];
  }

  // The same, where they have come already.
  knownPictures(index: number): PictureStep[] | undefined {
    return this.cache.get(index);
  }

  // A frame of the open page as it is laid out.
  async frame(index: number): Promise<FrameLayout> {
    return (await this.pictures(index))[0].layout;
  }

  // A frame's text as typed, each wrapped line whole again.
  typedText(frame: number) {
    return this.ask<string>({ kind: "typedText", id: this.nextId++, frame });
  }

  // When the last picture of an export, shown from a tick, ends in seconds.
  endOfLast(shownSince: number, postsPerSecond: number, holdSeconds: number) {
    return this.ask<number>({ kind: "endOfLast", id: this.nextId++, shownSince, postsPerSecond, holdSeconds });
  }

  private ask<T>(request: Request & { id: number }) {
    return new Promise<T>((resolve) => {
      this.answers.set(request.id, resolve as (value: unknown) => void);
      this.send(request);
    });
  }

  private request(from: number, count: number) {
    const id = this.nextId++;
    return new Promise<PictureStep[][]>((resolve) => {
      this.waiting.set(id, resolve);
      this.send({ kind: "frames", id, from, count });
    });
  }

  private answer(id: number, value: unknown) {
    this.answers.get(id)?.(value);
    this.answers.delete(id);
  }

  private send(request: Request) {
    this.worker.postMessage(request);
  }

  private receive(reply: Reply) {
    switch (reply.kind) {
      case "progress":
        this.opening?.progress(reply.done, reply.total);
        break;
      case "opened":
        this.opening?.resolve(reply.summary);
        this.opening = undefined;
        break;
      case "failed":
        this.opening?.reject(new Error(reply.message));
        this.opening = undefined;
        break;
      case "typedText":
        this.answer(reply.id, reply.text);
        break;
      case "endOfLast":
        this.answer(reply.id, reply.seconds);
        break;
      case "frames":
        this.lastNotices = reply.notices;
        this.waiting.get(reply.id)?.(reply.frames);
        this.waiting.delete(reply.id);
        break;
    }
  }
}
