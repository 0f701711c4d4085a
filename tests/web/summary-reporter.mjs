// Closes the run with one line that says how many tests passed and failed.
export default async function* summary(source) {
  let passed = 0;
  let failed = 0;
  let skipped = 0;
  for await (const event of source) {
    // Files count as tests of their own in node's stream; only the tests inside them count here.
    if (event.type === 'test:pass' && !event.data.details?.type) event.data.skip ? skipped++ : passed++;
    if (event.type === 'test:fail' && !event.data.details?.type) failed++;
  }
  yield `${passed} passed, ${failed} failed${skipped ? `, ${skipped} skipped` : ''}\n`;
}
