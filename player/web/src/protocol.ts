// The messages between the page and the worker that holds the player's core.

// What the core gives for a frame.
export interface FrameLines {
  lines: string[];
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
}

export type Request =
  | { kind: "translation"; table: Record<string, string> }
  | { kind: "open"; file: Blob; name: string }
  | { kind: "frames"; id: number; from: number; count: number }
  | { kind: "schedule"; id: number; postsPerSecond: number; holdSeconds: number };

export type Reply =
  | { kind: "progress"; done: number; total: number }
  | { kind: "opened"; summary: PageSummary }
  | { kind: "failed"; message: string }
  | { kind: "schedule"; id: number; seconds: Float64Array }
  // With the notices of the page's damage found so far.
  | { kind: "frames"; id: number; from: number; frames: FrameLines[]; notices: string[] };
