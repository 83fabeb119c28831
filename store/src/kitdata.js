// Puts a kit's devices, controls and action choices together into the data
// object that its generator script carries, and lists the kits in the order
// the page shows them.
import { ACTIONS } from './actions.js';
import { DEVICES } from './devices.js';

export const KIT_IDS = ['x56', 'solr2', 'solr4', 'gpro', 'gamepad', 't16-hosas', 't16-hotas', 'vp-hotas', 'vp-hosas'];

export async function loadKits() {
  const kits = [];
  for (const id of KIT_IDS) kits.push((await import(`./kits/${id}.js`)).default);
  return kits;
}

const cap = (s) => s[0].toUpperCase() + s.slice(1);

// The devices of a kit as the layout names them: slot (js1, js2, gp1), the
// game's device type and instance, and the product text when it is known.
export function kitDevices(kit) {
  return kit.devices.map((d) => {
    const dev = DEVICES[d.device];
    const slot = d.slot;
    return {
      slot,
      type: dev.type,
      instance: Number(slot.slice(2)),
      role: d.role,
      name: d.model || dev.name,
      product: dev.product || '',
      device: d.device,
      prefix: d.prefix,
    };
  });
}

// Every box of the kit's form, in form order: key, label (per form variant
// for the gamepad), device slot, input and kind.
export function kitControls(kit) {
  const out = [];
  for (const d of kitDevices(kit)) {
    const several = kit.devices.length > 1;
    for (const [suffix, label, input, kind] of DEVICES[d.device].controls) {
      const labels = Array.isArray(label) ? label : [label];
      out.push({
        key: d.prefix + suffix,
        labels,
        name: (several ? cap(d.role) + ': ' : '') + (labels.length > 1 ? labels.join(' / ') : labels[0]),
        device: d.slot,
        input,
        kind,
      });
    }
  }
  return out;
}

// The choices offered on this kit: walking actions only where a gamepad is.
export function kitChoices(kit) {
  const pad = kit.devices.some((d) => DEVICES[d.device].type === 'gamepad');
  const choices = [{ label: 'Unbound', kind: 'both' }];
  for (const [group, name, map, action, kind, ...alias] of ACTIONS) {
    if (group === 'OnFoot' && !pad) continue;
    choices.push({ label: `${group}: ${name}`, kind, actionmap: map, action, alias });
  }
  return choices;
}

// The data object of the kit's generator script.
export function generatorData(kit) {
  const controls = {};
  const models = Object.fromEntries(kitDevices(kit).map((d) => [d.slot, d.name]));
  for (const c of kitControls(kit)) {
    controls[c.key] = { name: c.name, device: c.device, deviceName: models[c.device], input: c.input, kind: c.kind };
  }
  return {
    kit: kit.id,
    name: kit.name,
    devices: kitDevices(kit).map(({ slot, type, instance, name, product }) => ({ slot, type, instance, name, product })),
    controls,
    choices: kitChoices(kit),
  };
}
