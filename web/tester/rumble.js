// The vibration buttons.
import { $, pad } from './state.js';

const RUMBLE_MS = 900;

export function rumble(mode) {
  const msg = $('rumbleMsg');
  const gp = pad();
  const act = gp && gp.vibrationActuator;
  if (!act || typeof act.playEffect !== 'function') {
    msg.textContent = 'This device does not report rumble support.';
    return;
  }
  let effect;
  try {
    effect = act.playEffect('dual-rumble', {
      duration: RUMBLE_MS,
      strongMagnitude: mode === 'weak' ? 0 : 1,
      weakMagnitude: mode === 'strong' ? 0 : 1,
    });
  } catch (e) {
    effect = Promise.reject(e);
  }
  Promise.resolve(effect).then(
    () => { msg.textContent = 'Done. Did you feel it?'; },
    (e) => { msg.textContent = 'Rumble failed: ' + (e && e.message !== undefined ? e.message : String(e)); });
}
