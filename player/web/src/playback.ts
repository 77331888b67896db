// The clock of the player: a frame on screen for the ticks of its posts, as
// long as the core says they last. A frame that shows its composition for
// only its first posts is two pictures, which the core gives with the tick
// each starts at; the clock only keeps time.

import { rules } from "./rules";

export const kSpeeds = [0.25, 0.5, 1, 2, 4];

// The frame on screen at a tick: the last whose first tick is not after it.
export function frameAtTick(tickStarts: Float64Array, tick: number) {
  let low = 0;
  let high = tickStarts.length - 2;
  while (low < high) {
    const middle = (low + high + 1) >> 1;
    if (tickStarts[middle] <= tick) low = middle;
    else high = middle - 1;
  }
  return low;
}

export class Playback {
  frame = 0;
  // The frame's picture on screen: 0, or 1 once its composition is gone.
  picture = 0;
  speed = 1;
  loop = false;
  private timer?: number;
  // When the current picture came on screen, by performance.now().
  private shownAt = 0;

  constructor(
    private tickStarts: Float64Array,
    // The ticks at which a frame's pictures start, where the core has given
    // them; a frame not yet known is one picture.
    private pictureTicks: (frame: number) => number[] | undefined,
    private show: (frame: number, picture: number) => void,
    private stopped: () => void,
  ) {}

  get frames() {
    return this.tickStarts.length - 1;
  }
  get playing() {
    return this.timer !== undefined;
  }

  private ticksOf(frame: number) {
    return this.pictureTicks(frame) ?? [this.tickStarts[frame]];
  }

  // Milliseconds that the current picture stays at the current speed.
  private lasts() {
    const starts = this.ticksOf(this.frame);
    const last = this.picture + 1 >= starts.length;
    const end = last ? this.tickStarts[this.frame + 1] : starts[this.picture + 1];
    const endOfPage = last && this.frame === this.frames - 1;
    return rules().shownSeconds(end - starts[this.picture], this.speed, endOfPage && this.loop) * 1000;
  }

  play() {
    if (this.playing) return;
    if (this.frame === this.frames - 1) this.go(0);
    this.shownAt = performance.now();
    this.schedule();
  }

  pause() {
    if (this.timer !== undefined) clearTimeout(this.timer);
    this.timer = undefined;
    this.stopped();
  }

  toggle() {
    if (this.playing) this.pause();
    else this.play();
  }

  go(frame: number) {
    this.frame = Math.min(Math.max(frame, 0), this.frames - 1);
    this.picture = 0;
    this.shownAt = performance.now();
    this.show(this.frame, 0);
  }

  step(frames: number) {
    this.pause();
    this.go(this.frame + frames);
  }

  // Each picture is due when the one before it has lasted its time, counted
  // from when that one was due: late timers never add up along the frames.
  private schedule() {
    const due = this.shownAt + this.lasts();
    this.timer = setTimeout(() => this.advance(due), Math.max(due - performance.now(), 0));
  }

  private advance(due: number) {
    if (this.picture + 1 < this.ticksOf(this.frame).length) {
      this.picture += 1;
    } else if (this.frame + 1 < this.frames) {
      this.frame += 1;
      this.picture = 0;
    } else if (this.loop) {
      this.frame = 0;
      this.picture = 0;
    } else {
      this.timer = undefined;
      this.stopped();
      return;
    }
    this.shownAt = due;
    this.show(this.frame, this.picture);
    this.schedule();
  }
}
