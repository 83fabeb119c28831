// What every part of the generator knows of a choice: which controls it
// fits and which of the game's actions it binds.

// "both" fits every control.
export function fits(choiceKind, controlKind) {
  return choiceKind === 'both' || choiceKind === controlKind;
}

// Every action a choice binds, as "actionmap/action".
export function targets(ch) {
  return [ch.actionmap + '/' + ch.action].concat(ch.also || []);
}
