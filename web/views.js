// The Star Citizen bindings view and the settings backup view. Everything
// here stays inside this scope; the tester is reached only through `pads`
// and `detect`, after checking that they exist.
(() => {
  'use strict';

  const refreshers = {
    sc() {},
    set() {},
  };

  document.addEventListener('kvnview', (e) => {
    const refresh = refreshers[e.detail];
    if (refresh) refresh();
  });
})();
