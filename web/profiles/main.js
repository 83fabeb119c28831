// Entry of the page's first script: the device profile table, page-wide.
import { KVN_PROFILES } from './table.js';

globalThis.KVN_PROFILES = KVN_PROFILES;
