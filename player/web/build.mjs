// Bundles the front end and the core's module into quillreel-player.html:
//   node build.mjs --core quillreel-core.mjs --translations quillreel-player_ja.ts
//                  --version 0.1.0 --out quillreel-player.html
// The worker is bundled first and goes into the page as text; the page, its
// style and its script are one file.

import { build } from "esbuild";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

const here = path.dirname(fileURLToPath(import.meta.url));
const { values } = parseArgs({
  options: {
    core: { type: "string" },
    translations: { type: "string" },
    version: { type: "string" },
    out: { type: "string" },
  },
});
for (const name of ["core", "translations", "version", "out"]) {
  if (!values[name]) throw new Error(`build.mjs needs --${name}`);
}

async function bundle(entry, define) {
  const result = await build({
    entryPoints: [path.join(here, "src", entry)],
    bundle: true,
    write: false,
    format: "iife",
    target: "es2022",
    minify: true,
    legalComments: "none",
    alias: { "quillreel-core": path.resolve(values.core) },
    // The core's module asks import.meta.url for its folder, which an
    // embedded module never needs.
    define: { "import.meta.url": "undefined", ...define },
    logLevel: "warning",
  });
  return result.outputFiles[0].text;
}

const worker = await bundle("coreWorker.ts", {});
const script = await bundle("main.ts", {
  WORKER_SOURCE: JSON.stringify(worker),
  CORE_TRANSLATIONS_JA: JSON.stringify(readFileSync(values.translations, "utf8")),
  PLAYER_VERSION: JSON.stringify(values.version),
});
// What the page bundles beside Quillreel's own code, each with its licence:
// Mediabunny's (MPL 2.0) asks that its recipients learn where its source is.
function bundled(name) {
  const manifest = JSON.parse(readFileSync(path.join(here, "node_modules", name, "package.json"), "utf8"));
  const source = manifest.repository?.url ?? manifest.repository ?? `the npm package ${name}`;
  return `${manifest.name} ${manifest.version} (${manifest.license}; source: ${String(source).replace(/^git\+/, "")})`;
}
const notice =
  `<!-- Quillreel Player ${values.version}, MIT licence. It bundles ${bundled("gifenc")}, ` +
  `${bundled("mediabunny")}, and the runtime of Emscripten (MIT). -->`;

// A "</script" inside the script would end it early.
const inline = script.replaceAll("</script", "<\\/script");
const page = readFileSync(path.join(here, "page.html"), "utf8")
  .replace("<!-- notice -->", () => notice)
  .replace("<!-- script -->", () => `<script>${inline}</script>`);
writeFileSync(values.out, page);
console.log(`${values.out}: ${Buffer.byteLength(page)} bytes`);
