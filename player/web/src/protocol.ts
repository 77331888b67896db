// The messages between the page and the worker that holds the player's core.

// Characters [begin, end) of a row.
export interface RowSpan {
  row: number;
  begin: number;
  end: number;
}

// A frame as the core lays it out: rows as typed, the reading being typed,
// the caret; columns count characters (code points).
export interface FrameLayout {
  rows: string[];
  composition: RowSpan[];
  caretShown: boolean;
  caret: { row: number; column: number };
  composingPosts: number;
}

// A picture that an export draws, from a tick on.
export interface PictureStep {
  layout: FrameLayout;
  tick: number;
}

export interface PageSummary {
  name: string;
  bytes: number;
  frames: number;
  ticks: number;
  widestCells: number;
  mostRows: number;
  chapters: number[];
  notices: string[];
  // Frame i shows from tick tickStarts[i] to tickStarts[i + 1].
  tickStarts: Float64Array;
  // Milliseconds spent reading the file and indexing it, for the benchmark.
  readMilliseconds: number;
  indexMilliseconds: number;
}

export type Request =
  | { kind: "translation"; table: Record<string, string> }
  | { kind: "open"; file: Blob; name: string }
  | { kind: "frames"; id: number; from: number; count: number }
  | { kind: "pictures"; id: number; frame: number }
  | { kind: "typedText"; id: number; frame: number }
  | { kind: "endOfLast"; id: number; shownSince: number; postsPerSecond: number; holdSeconds: number };

export type Reply =
  | { kind: "progress"; done: number; total: number }
  | { kind: "opened"; summary: PageSummary }
  | { kind: "failed"; message: string }
  | { kind: "pictures"; id: number; pictures: PictureStep[] }
  | { kind: "typedText"; id: number; text: string }
  | { kind: "endOfLast"; id: number; seconds: number }
  // Each frame's pictures, with the notices of the page's damage found so far.
  | { kind: "frames"; id: number; from: number; frames: PictureStep[][]; notices: string[] };
