// The app's script (first-easter-app.js), loaded by app-start.js once the
// page is painted over http(s): registers the service worker (worker.js),
// which keeps every file of the site for the page offline, and shows the
// line that says a new version is ready once one has been fetched and
// waits; its Reload lets the new version take over and opens the page anew
// in it. The page's data-worker says where it stands: 'registering', then
// 'ready' once a worker serves the page, 'waiting' while the line is shown,
// or 'failed' (the page works on, and says nothing).
import { appWords } from './app-words.js';
import { kWorkerScript } from './app-start.js';

const root = document.documentElement;
const workers = navigator.serviceWorker;
// Whether a worker served the page: a new one that takes over then is a new
// version, and the page is opened anew in it.
let controlled = workers.controller !== null;
let line = null;

// Shows the line of a new version, its button telling the waiting worker to
// take over.
function offerReload(worker) {
  if (line === null) {
    line = document.createElement('p');
    line.className = 'new-version';
    line.setAttribute('role', 'status');
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = appWords.reload;
    line.append(`${appWords.newVersion} `, button);
    document.body.append(line);
  }
  const button = line.querySelector('button');
  button.disabled = false;
  button.onclick = () => {
    button.disabled = true;
    worker.postMessage('take-over');
  };
  root.dataset.worker = 'waiting';
}

// Offers a worker once it is installed and waits behind the one serving the
// page; the first worker of the site waits for nothing and takes over.
function watchInstalling(registration, worker) {
  const installed = () => {
    if (worker.state === 'installed' && registration.waiting === worker && workers.controller !== null) {
      offerReload(worker);
    }
  };
  worker.addEventListener('statechange', installed);
  installed();
}

async function register() {
  root.dataset.worker = 'registering';
  workers.addEventListener('controllerchange', () => {
    if (controlled) {
      window.location.reload();
    } else {
      controlled = true;
      root.dataset.worker = 'ready';
    }
  });
  const registration = await workers.register(kWorkerScript);
  if (controlled) {
    root.dataset.worker = 'ready';
  }
  if (registration.waiting !== null) {
    watchInstalling(registration, registration.waiting);
  }
  if (registration.installing !== null) {
    watchInstalling(registration, registration.installing);
  }
  registration.addEventListener('updatefound', () => watchInstalling(registration, registration.installing));
  // A page kept open (an installed app) asks for a new version whenever it
  // is shown again.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') {
      registration.update().catch(() => {});
    }
  });
}

register().catch(() => { root.dataset.worker = 'failed'; });
