// The clock of the player: a post a tick, 30 ticks a second at 1×, a frame
// on screen for the ticks of its posts, as holding TAB in a browser steps the
// page. It only keeps time; what a frame shows comes from the core.

export const kTicksPerSecond = 30;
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
  speed = 1;
  loop = false;
  private timer?: number;
  // When the current frame came on screen, by performance.now().
  private shownAt = 0;

  constructor(
    private tickStarts: Float64Array,
    private show: (frame: number) => void,
    private stopped: () => void,
  ) {}

  get frames() {
    return this.tickStarts.length - 1;
  }
  get playing() {
    return this.timer !== undefined;
  }

  // Milliseconds that a frame stays at the current speed.
  private lasts(frame: number) {
    const ticks = this.tickStarts[frame + 1] - this.tickStarts[frame];
    return (ticks * 1000) / (kTicksPerSecond * this.speed);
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
    this.shownAt = performance.now();
    this.show(this.frame);
  }

  step(frames: number) {
    this.pause();
    this.go(this.frame + frames);
  }

  // Each frame is due when the one before it has lasted its time, counted
  // from when that one was due: late timers never add up along the frames.
  private schedule() {
    const due = this.shownAt + this.lasts(this.frame);
    this.timer = setTimeout(() => this.advance(due), Math.max(due - performance.now(), 0));
  }

  private advance(due: number) {
    if (this.frame + 1 < this.frames) {
      this.frame += 1;
    } else if (this.loop) {
      this.frame = 0;
    } else {
      this.timer = undefined;
      this.stopped();
      return;
    }
    this.shownAt = due;
    this.show(this.frame);
    this.schedule();
  }
}
