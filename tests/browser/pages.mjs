// Pages made for the browser player's tests, in the bytes the recorder
// writes: the golden worked example's header line, body lines and spacers.

import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
export const goldenFolder = path.resolve(here, "../golden");
export const workedExample = path.join(goldenFolder, "worked-example.expected.html");

// The header of post 1 with its number taken off: " : <a ...>名無しさん</a> ...<br>".
const headerAfterNumber = readFileSync(workedExample)
  .toString("latin1")
  .split("\r\n")
  .find((line) => line.startsWith("1 : "))
  .slice(1);
const indent = "\x81\x40\x81\x40\x81\x40"; // 　　　 in CP932
const kanji = ["\x8A\xBF", "\x8E\x9A", "\x93\xFA", "\x96\x7B"]; // 漢 字 日 本

// A page of one Preview at least `bytes` long, or of `mostPosts` posts: a line
// typed one kanji a post, started again after 40, with one spacer line under
// every post. Returns its bytes and its frame count (every post differs from
// the one before it).
export function typedPage(bytes, mostPosts = Infinity) {
  const parts = ["<html>\r\n<head>\r\n</head>\r\n<body>\r\n"];
  let size = parts[0].length;
  let posts = 0;
  let line = "";
  while (size < bytes && posts < mostPosts) {
    line = line.length >= 80 ? "" : line + kanji[posts % kanji.length];
    ++posts;
    const post = `${posts}${headerAfterNumber}\r\n${indent}${line}<br>\r\n<br>\r\n`;
    parts.push(post);
    size += post.length;
  }
  parts.push("</body>\r\n</html>\r\n");
  return { bytes: Buffer.from(parts.join(""), "latin1"), frames: posts };
}

// A page of one Preview whose posts each show one body line, given as its
// CP932 bytes in a latin1 string: pageOfPosts(["\x82\xA9"]) is the page of
// one post showing か.
export function pageOfPosts(lines) {
  const posts = lines.map((line, i) => `${i + 1}${headerAfterNumber}\r\n${indent}${line}<br>\r\n<br>\r\n`);
  return Buffer.from(["<html>\r\n<head>\r\n</head>\r\n<body>\r\n", ...posts, "</body>\r\n</html>\r\n"].join(""), "latin1");
}
