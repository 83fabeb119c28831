// The settings backup view: moves a whole Star Citizen setup between PCs.

// Builds the view's markup once, at page start.
export function start() {}

// Called each time the view is shown.
export function refresh() {}
