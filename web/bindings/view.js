// The Star Citizen bindings view: kits and blank forms, filled form to
// layout file, installs and bindings backups.

// Builds the view's markup once, at page start.
export function start() {}

// Called each time the view is shown.
export function refresh() {}
