// What the front end uses of modules that bring no types of their own.

// The core's module, which Emscripten writes and the build aliases.
declare module "quillreel-core" {
  export default function createCore(): Promise<unknown>;
}

declare module "gifenc" {
  type Palette = number[][];
  export function applyPalette(rgba: Uint8Array | Uint8ClampedArray, palette: Palette): Uint8Array;
  export function GIFEncoder(): {
    writeFrame(
      index: Uint8Array,
      width: number,
      height: number,
      options: {
        palette?: Palette;
        delay?: number;
        repeat?: number;
        transparent?: boolean;
        transparentIndex?: number;
        dispose?: number;
      },
    ): void;
    finish(): void;
    bytes(): Uint8Array<ArrayBuffer>;
  };
}
