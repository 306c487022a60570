// Memory of the program's processes, read from /proc: its own process and every process of the
// web engine it started (its descendants).
//
// USS (the pages only that process maps) is what the program itself costs; PSS also counts a
// share of the pages it shares with other programs, which moves when other programs map the same
// engine libraries. Peaks (VmHWM) are read after resetting the high-water mark, so that what an
// action costs is not hidden under what the start-up reached.
import fs from 'node:fs';

// The process and all its descendants.
export function processTree(root) {
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(entry));
    } catch { /* ended meanwhile */ }
  }
  const tree = [];
  const walk = pid => { tree.push(pid); for (const c of children.get(pid) || []) walk(c); };
  walk(root);
  return tree;
}

// { uss, pss } in MB, summed over the process tree of `pid`.
export function treeMemory(pid) {
  let uss = 0, pss = 0;
  for (const p of processTree(pid)) {
    try {
      const text = fs.readFileSync(`/proc/${p}/smaps_rollup`, 'utf8');
      const kb = key => Number((new RegExp(`^${key}:\\s+(\\d+) kB`, 'm').exec(text) || [])[1] || 0);
      uss += kb('Private_Clean') + kb('Private_Dirty') + kb('Private_Hugetlb');
      pss += kb('Pss');
    } catch { /* ended meanwhile */ }
  }
  return { uss: uss / 1024, pss: pss / 1024 };
}

function status(pid) {
  try {
    const text = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
    const kb = key => Number((text.match(new RegExp(`^${key}:\\s+(\\d+) kB`, 'm')) || [])[1] || 0);
    return { name: (text.match(/^Name:\s+(.*)$/m) || [])[1], hwm: kb('VmHWM') / 1024, rss: kb('VmRSS') / 1024 };
  } catch { return null; }
}

// Sets the peak (VmHWM) of every process of the tree back to its present size.
export function resetPeaks(pid) {
  for (const p of processTree(pid)) {
    try { fs.writeFileSync(`/proc/${p}/clear_refs`, '5'); } catch { /* ended meanwhile, or not ours */ }
  }
}

// Peak memory (VmHWM, MB) since the last resetPeaks: of the program's own process and of the
// engine's processes.
export function peaks(pid) {
  const [core, ...engine] = processTree(pid).map(status).filter(Boolean);
  return { core: core.hwm, engine: engine.map(e => e.hwm), engineTotal: engine.reduce((s, e) => s + e.hwm, 0) };
}
