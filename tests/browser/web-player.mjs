// What the browser tests do with quillreel-player.html: open a page in it
// through its file picker, and read what the player then shows.

// Opens the file through the page's own file input and waits until the
// player has played it or said why not: the summary of its index (frames,
// ticks, chapters, notices) or undefined, and the player's message.
export async function openInPlayer(page, filePath) {
  const before = await page.evaluate(() => window.quillreelPlayer.opensEnded());
  await page.setInputFiles("#file", filePath);
  await page.waitForFunction((before) => window.quillreelPlayer.opensEnded() > before, before, {
    timeout: 120_000,
  });
  return page.evaluate(() => {
    const state = window.quillreelPlayer.state();
    return {
      summary: state && { ...state.summary, tickStarts: [...state.summary.tickStarts] },
      message: window.quillreelPlayer.message(),
    };
  });
}
