// What the form card and the installs card share: the installs last loaded.
export const shared = {
  installs: [],
};
