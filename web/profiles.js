// The device profile table: how each known controller is recognised, its
// pictures and the tags on them.
'use strict';

const KVN_PROFILES = [];

if (typeof module === 'object' && module.exports) {
  module.exports = { KVN_PROFILES };
}
