// Summary figures of a list of timings (milliseconds).

// The value below which `p` percent of the values lie (nearest rank).
export function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  const rank = Math.ceil((p / 100) * sorted.length);
  return sorted[Math.min(sorted.length - 1, Math.max(0, rank - 1))];
}

export function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

// Milliseconds to the precision the page's clock gives (0.1 ms).
export const ms = v => `${v.toFixed(v < 10 ? 1 : 0)} ms`;
