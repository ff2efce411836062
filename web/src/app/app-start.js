// The page as an app, in the first script: over http(s), once the page is
// painted, it loads the app's script (app.js), which registers the service
// worker that keeps the site offline and says when a new version is ready.
// From a file:// address, or in a browser without service workers, nothing
// loads and nothing is said. The state is the page's data-worker: 'none'
// there, else 'loading', then app.js's states.

// The app's script, and the service worker it registers: files of the
// site, so that a host's policy of script-src 'self' allows both.
export const kAppScript = 'first-easter-app.js';
export const kWorkerScript = 'first-easter-worker.js';

// Loads the app's script after the next frame: the first table or Pascha
// is painted before any of it is fetched.
export function startApp() {
  const root = document.documentElement;
  if (!/^https?:$/.test(window.location.protocol) || !('serviceWorker' in navigator)) {
    root.dataset.worker = 'none';
    return;
  }
  root.dataset.worker = 'loading';
  requestAnimationFrame(() => setTimeout(() => {
    const script = document.createElement('script');
    script.src = kAppScript;
    script.addEventListener('error', () => { root.dataset.worker = 'failed'; });
    document.head.append(script);
  }, 0));
}
