// The desktop player's keys, whichever control has the focus.

export interface KeyActions {
  togglePlaying(): void;
  step(frames: number): void;
  first(): void;
  last(): void;
  previousChapter(): void;
  nextChapter(): void;
  scaleSpeed(factor: number): void;
  toggleLoop(): void;
  toggleFullScreen(): void;
  copyFrame(): void;
  open(): void;
  export(): void;
}

export function actionOf(event: KeyboardEvent, actions: KeyActions): (() => void) | undefined {
  const control = event.ctrlKey || event.metaKey;
  if (control) {
    switch (event.key.toLowerCase()) {
      case "o": return () => actions.open();
      case "e": return () => actions.export();
      case "c": return () => actions.copyFrame();
    }
    return undefined;
  }
  if (event.altKey) return undefined;
  switch (event.key) {
    case " ": return () => actions.togglePlaying();
    case "ArrowLeft": return () => actions.step(-1);
    case "ArrowRight": return () => actions.step(1);
    case "Home": return () => actions.first();
    case "End": return () => actions.last();
    case "PageUp": return () => actions.previousChapter();
    case "PageDown": return () => actions.nextChapter();
    case "[": return () => actions.scaleSpeed(0.5);
    case "]": return () => actions.scaleSpeed(2);
    case "l":
    case "L": return () => actions.toggleLoop();
    case "F11": return () => actions.toggleFullScreen();
  }
  return undefined;
}
